// The web game's figures in headless Chromium, for docs/PERFORMANCE.md
// (scripts/web.sh --bench): the download compressed as a server sends it;
// the time from opening the page to the game's first frame, to the home
// scene running (under the game's own loading sequence), and to the first
// press on PLAY that starts a drink (after it), for a first visit and a
// return in the same profile; the frame times of the autoplay run; and the
// heaviest moment drawn on the page (index.html?heaviest=WxH) at the
// desktop benchmark's two sizes.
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
  // Opens the page and times it; the first press on PLAY that starts a
  // drink is tried every 50 ms at PLAY's own rect, so the loading sequence
  // counts there.
  async function open(page) {
    const t0 = Date.now();
    await page.goto(base + 'index.html');
    await page.waitForFunction(() => window.fizzmugStarted === true, null, { timeout: 60000, polling: 10 });
    const firstFrame = Date.now() - t0;
    await page.waitForFunction(() => Module.sceneName() === 'Home_halo', null, { timeout: 60000, polling: 10 });
    const home = Date.now() - t0;
    const box = await page.locator('#canvas').boundingBox();
    const dump = await page.evaluate(() => Module.screenDump());
    const play = dump.objects.find((o) => o.path.endsWith('btnPlay') && o.rect);
    const [x, y, w, h] = play ? play.rect : [0, 0, dump.screen[0], dump.screen[1] * 1.68];
    let played = 0;
    while (Date.now() - t0 < 60000) {
      const tried = Date.now() - t0;
      await page.mouse.click(box.x + ((x + w / 2) * box.width) / dump.screen[0],
                             box.y + ((y + h / 2) * box.height) / dump.screen[1]);
      await page.waitForTimeout(50);
      if ((await page.evaluate(() => Module.sceneName())) === 'GamePlay') { played = tried; break; }
    }
    return { first_frame_ms: firstFrame, home_scene_ms: home, play_press_works_ms: played };
  }
  for (let i = 0; i < 3; ++i) {
    const context = await browser.newContext({ viewport: { width: 540, height: 960 } });  // a fresh profile
    const page = await context.newPage();
    const first = await open(page);
    await page.evaluate(() => window.fizzmugSync());
    const again = await open(page);  // a return: the saved data there, the files cached
    figures.opens.push({ first, again });
    await context.close();
  }
  const page = await browser.newPage();
  const summary = new Promise((resolve) => page.on('console', (m) => {
    if (/frame time median/.test(m.text())) resolve(m.text().trim());
  }));
  await page.goto(base + 'index.html?autoplay=1&seed=1');
  figures.autoplay = await summary;
  await page.close();
  figures.heaviest = [];
  for (const size of ['540x960', '1080x1920']) {
    const timed = await browser.newPage();
    const line = new Promise((resolve) => timed.on('console', (m) => {
      if (/^heaviest frame /.test(m.text())) resolve(JSON.parse(m.text().replace('heaviest frame ', '')));
    }));
    await timed.goto(base + `index.html?heaviest=${size}&frames=600`);
    figures.heaviest.push(await line);
    await timed.close();
  }
  console.log(JSON.stringify(figures, null, 1));
  await browser.close();
  server.kill();
})().catch((e) => { console.error(e); process.exit(1); });
