// The web game in a real browser: Debian's Chromium, headless, WebGL 2 on
// SwiftShader, driven by Playwright against our own server on 127.0.0.1.
// Run by `scripts/web.sh --test`, which builds the site, puts the scripts
// beside it and sets FIZZMUG_WEB_SITE; needs playwright-core on NODE_PATH.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const path = require('node:path');
const { chromium } = require('playwright-core');

const site = process.env.FIZZMUG_WEB_SITE;
const root = path.resolve(__dirname, '..', '..', '..');
const browserPath = process.env.FIZZMUG_CHROMIUM || '/usr/bin/chromium';
let server, base, browser;

before(async () => {
  assert.ok(site, 'FIZZMUG_WEB_SITE names the built site');
  // Served as any static host would, without cross-origin isolation, unless
  // the build has threads (FIZZMUG_WEB_ISOLATE=1).
  const isolation = process.env.FIZZMUG_WEB_ISOLATE === '1' ? [] : ['--no-isolation'];
  server = spawn('python3', [path.join(root, 'web', 'serve.py'), '--folder', site, '--port', '0', ...isolation],
                 { stdio: ['ignore', 'pipe', 'inherit'] });
  base = await new Promise((resolve, reject) => {
    let seen = '';
    server.stdout.on('data', (chunk) => {
      seen += chunk;
      const m = seen.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (m) resolve(m[0]);
    });
    server.on('exit', (code) => reject(new Error('the server stopped: ' + code)));
  });
  browser = await chromium.launch({
    executablePath: browserPath,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
           '--disable-quic', '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
});

// Plays NAME.fizz in the page and returns its exit code and last dump.
async function playScript(page, name, seed = 1) {
  const problems = [], messages = [];
  page.on('pageerror', (e) => problems.push(e.message));
  if (process.env.FIZZMUG_WEB_VERBOSE) page.on('console', (m) => console.error('page:', m.text()));
  page.on('console', (m) => { if (/^script |^\[(warn|error)\]/.test(m.text())) messages.push(m.text()); });
  await page.goto(`${base}index.html?script=${name}&seed=${seed}`);
  await page.waitForFunction(() => document.title.startsWith('fizzmug exit'), null, { timeout: 120000 });
  const code = Number((await page.title()).replace('fizzmug exit ', ''));
  const text = await page.textContent('#fizzmug-dump');
  return { code, dump: text ? JSON.parse(text) : null, problems, why: messages.join('\n') };
}

test('a launch reaches the home screen and a drink starts', async () => {
  const page = await browser.newPage();
  const { code, dump, problems, why } = await playScript(page, 'launch_to_home_and_a_drink.fizz');
  assert.deepEqual(problems, []);
  assert.equal(code, 0, why);
  assert.equal(dump.scene, 'Home_halo');  // the script's last dump, back home after the drink
  const picture = Buffer.from(await page.evaluate(() => window.fizzmugReadFile('launch_03_home.png')), 'base64');
  assert.equal(picture.subarray(1, 4).toString(), 'PNG');
  await page.close();
});

// The largest seed there is (a 32-bit long cannot hold it) plays; a seed
// that is no number ends the page with the game's exit code instead of
// leaving it waiting.
test('the command line from the address: every seed, and a bad one reported', async () => {
  const page = await browser.newPage();
  const { code, why } = await playScript(page, 'launch_to_home_and_a_drink.fizz', 4294967295);
  assert.equal(code, 0, why);
  const bad = await playScript(page, 'launch_to_home_and_a_drink.fizz', 'abc');
  assert.equal(bad.code, 2);
  await page.close();
});

test('a whole drink with a refill', async () => {
  const page = await browser.newPage();
  const { code, why } = await playScript(page, 'whole_drink.fizz');
  assert.equal(code, 0, why);
  await page.close();
});

test('two cups survive a reload and the first replays', async () => {
  const context = await browser.newContext();  // its own IndexedDB
  const page = await context.newPage();
  const first = await playScript(page, 'two_cups.fizz');
  assert.equal(first.code, 0, first.why);
  assert.equal(first.dump.prefs.cupIndex, 2);
  assert.equal(await page.evaluate(() => window.fizzmugSync()), true);
  const second = await playScript(page, 'replay_after_reload.fizz');
  assert.equal(second.code, 0, second.why);
  assert.equal(second.dump.collection.IsCollection, true);
  await context.close();
});

test('a tap on the touch screen reaches the play button', async () => {
  const context = await browser.newContext({ hasTouch: true, isMobile: true, viewport: { width: 390, height: 844 } });
  const page = await context.newPage();
  await page.goto(`${base}index.html?seed=1`);
  await page.waitForFunction(() => window.fizzmugStarted === true, null, { timeout: 30000 });
  await page.waitForFunction(() => Module.sceneName() === 'Home_halo', null, { timeout: 30000 });
  // The loading bar covers home for a few seconds of real time here.
  const box = await page.locator('#canvas').boundingBox();
  const deadline = Date.now() + 30000;
  while (Date.now() < deadline && (await page.evaluate(() => Module.sceneName())) !== 'GamePlay') {
    // PLAY sits centred, 84% of the way down the portrait screen.
    await page.touchscreen.tap(box.x + box.width * 0.5, box.y + box.height * 0.84);
    await page.waitForTimeout(1000);
  }
  assert.equal(await page.evaluate(() => Module.sceneName()), 'GamePlay');
  await context.close();
});

test('the motion sensor tips the phone in the game', async () => {
  const context = await browser.newContext({ hasTouch: true, isMobile: true, viewport: { width: 390, height: 844 } });
  const page = await context.newPage();
  await page.goto(`${base}index.html?seed=1`);
  await page.waitForFunction(() => window.fizzmugStarted === true, null, { timeout: 30000 });
  // Turned a quarter to the right and lying back a little: the browser gives
  // the reaction to gravity in m/s², the game reads the pull of it in g.
  await page.evaluate(() => window.dispatchEvent(new DeviceMotionEvent('devicemotion', {
    accelerationIncludingGravity: { x: 9.81, y: 0, z: 0 }, interval: 16 })));
  await page.waitForTimeout(200);
  const [x, y, z] = await page.evaluate(() => Module.acceleration());
  assert.ok(Math.abs(x + 1) < 1e-3 && Math.abs(y) < 1e-3 && Math.abs(z) < 1e-3, `read ${x} ${y} ${z}`);
  await context.close();
});

test('a browser that refuses storage: the game plays, says once that cups are not kept', async () => {
  const context = await browser.newContext();
  await context.addInitScript(() => {
    Object.defineProperty(window, 'indexedDB', {
      get() { throw new DOMException('The user denied permission to access the database.', 'SecurityError'); },
    });
  });
  const page = await context.newPage();
  const { code, why } = await playScript(page, 'launch_to_home_and_a_drink.fizz');
  assert.equal(code, 0, why);
  assert.match(await page.textContent('#notice'), /will not be kept/);
  assert.equal(await page.evaluate(() => window.fizzmugSync()), false);  // no further tries
  await context.close();
});

test('the browser going offline and back reaches the game', async () => {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(`${base}index.html?seed=1`);
  await page.waitForFunction(() => window.fizzmugStarted === true, null, { timeout: 30000 });
  assert.equal(await page.evaluate(() => Module.online()), true);
  await context.setOffline(true);
  await page.waitForFunction(() => Module.online() === false, null, { timeout: 5000 });
  await context.setOffline(false);
  await page.waitForFunction(() => Module.online() === true, null, { timeout: 5000 });
  await context.close();
});
