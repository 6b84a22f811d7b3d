// The web game's figures in headless Chromium, for docs/PERFORMANCE.md
// (scripts/web.sh --bench): the download compressed as a server sends it,
// the time from opening the page to the game's first frame, to the home
// scene, and to the first press on PLAY that starts a drink, and the frame
// times of the autoplay run.
'use strict';

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { chromium } = require('playwright-core');

const site = process.env.FIZZMUG_WEB_SITE;
const root = path.resolve(__dirname, '..', '..');

function downloadFigures() {
  const files = ['index.html', 'fizzmug_page.js', 'fizzmug.js', 'fizzmug.wasm', 'fizzmug.data'];
  let raw = 0, gzipped = 0;
  for (const f of files) {
    const data = fs.readFileSync(path.join(site, f));
    raw += data.length;
    gzipped += zlib.gzipSync(data, { level: 9 }).length;
  }
  return { raw_mb: +(raw / 1e6).toFixed(2), gzip9_mb: +(gzipped / 1e6).toFixed(2) };
}

(async () => {
  const server = spawn('python3', [path.join(root, 'web', 'serve.py'), '--folder', site, '--port', '0', '--no-isolation'],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const base = await new Promise((resolve) => server.stdout.on('data', (c) => {
    const m = String(c).match(/http:\/\/127\.0\.0\.1:\d+\//);
    if (m) resolve(m[0]);
  }));
  const browser = await chromium.launch({ executablePath: process.env.FIZZMUG_CHROMIUM || '/usr/bin/chromium',
                                          args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'] });
  const figures = { download: downloadFigures(), opens: [] };
  for (let i = 0; i < 3; ++i) {
    const page = await (await browser.newContext()).newPage();  // a fresh profile: nothing cached
    const t0 = Date.now();
    await page.goto(base + 'index.html');
    await page.waitForFunction(() => window.fizzmugStarted === true, null, { timeout: 60000, polling: 10 });
    const firstFrame = Date.now() - t0;
    await page.waitForFunction(() => Module.sceneName() === 'Home_halo', null, { timeout: 60000, polling: 10 });
    const home = Date.now() - t0;
    // Interactive: the first press on PLAY (centred, 84% of the way down)
    // that starts a drink, tried every 50 ms, so the game's loading bar counts.
    const box = await page.locator('#canvas').boundingBox();
    let played = 0;
    while (Date.now() - t0 < 60000) {
      const tried = Date.now() - t0;
      await page.mouse.click(box.x + box.width * 0.5, box.y + box.height * 0.84);
      await page.waitForTimeout(50);
      if ((await page.evaluate(() => Module.sceneName())) === 'GamePlay') { played = tried; break; }
    }
    figures.opens.push({ first_frame_ms: firstFrame, home_scene_ms: home, play_press_works_ms: played });
    await page.context().close();
  }
  const page = await browser.newPage();
  const summary = new Promise((resolve) => page.on('console', (m) => {
    if (/frame time median/.test(m.text())) resolve(m.text().trim());
  }));
  await page.goto(base + 'index.html?autoplay=1&seed=1');
  figures.autoplay = await summary;
  console.log(JSON.stringify(figures, null, 1));
  await browser.close();
  server.kill();
})().catch((e) => { console.error(e); process.exit(1); });
