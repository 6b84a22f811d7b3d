// The web game in a real browser: Debian's Chromium, headless, WebGL 2 on
// SwiftShader, driven by Playwright against our own server on 127.0.0.1
// (harness.cjs). Run by `scripts/web.sh --test`, which builds the site, puts
// the scripts beside it and sets FIZZMUG_WEB_SITE; needs playwright-core on
// NODE_PATH.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useBrowser, playScript } = require('./harness.cjs');

const web = useBrowser();

test('a launch reaches the home screen and a drink starts', async () => {
  const page = await web.browser.newPage();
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
  const page = await web.browser.newPage();
  const { code, why } = await playScript(page, 'launch_to_home_and_a_drink.fizz', 4294967295);
  assert.equal(code, 0, why);
  const bad = await playScript(page, 'launch_to_home_and_a_drink.fizz', 'abc');
  assert.equal(bad.code, 2);
  await page.close();
});

test('a whole drink with a refill', async () => {
  const page = await web.browser.newPage();
  const { code, why } = await playScript(page, 'whole_drink.fizz');
  assert.equal(code, 0, why);
  await page.close();
});

test('two cups survive a reload and the first replays', async () => {
  const context = await web.browser.newContext();  // its own IndexedDB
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

// The game's own view of PLAY: its rect in screen pixels, from the screen
// part of the dump (outside a script).
async function playButton(page) {
  const dump = await page.evaluate(() => Module.screenDump());
  const play = dump.objects.find((o) => o.path.endsWith('btnPlay') && o.rect);
  return { screen: dump.screen, rect: play ? play.rect : null };
}

test('a tap on the touch screen reaches the play button', async () => {
  const context = await web.browser.newContext({ hasTouch: true, isMobile: true, viewport: { width: 390, height: 844 } });
  const page = await context.newPage();
  await page.goto(`${web.base}index.html?seed=1`);
  await page.waitForFunction(() => window.fizzmugStarted === true, null, { timeout: 30000 });
  await page.waitForFunction(() => Module.sceneName() === 'Home_halo', null, { timeout: 30000 });
  // The loading bar covers home for a few seconds of real time here.
  const box = await page.locator('#canvas').boundingBox();
  const { screen, rect } = await playButton(page);
  assert.ok(rect, 'PLAY is on screen');
  const deadline = Date.now() + 30000;
  while (Date.now() < deadline && (await page.evaluate(() => Module.sceneName())) !== 'GamePlay') {
    await page.touchscreen.tap(box.x + ((rect[0] + rect[2] / 2) * box.width) / screen[0],
                               box.y + ((rect[1] + rect[3] / 2) * box.height) / screen[1]);
    await page.waitForTimeout(1000);
  }
  assert.equal(await page.evaluate(() => Module.sceneName()), 'GamePlay');
  await context.close();
});

// The game takes the window's shape in the screen's own pixels, between 3:4
// and 9:21, and follows it when the window changes (a phone turned, a
// desktop window resized); a wider window gets bars beside the canvas.
test('the play area fits the window, and follows it', async () => {
  const context = await web.browser.newContext({ viewport: { width: 360, height: 800 }, deviceScaleFactor: 3 });
  const page = await context.newPage();
  await page.goto(`${web.base}index.html?seed=1`);
  await page.waitForFunction(() => window.fizzmugStarted === true, null, { timeout: 30000 });
  const shapes = [
    { viewport: { width: 360, height: 800 }, screen: [1080, 2400], canvas: [0, 0, 360, 800] },   // a tall phone
    { viewport: { width: 600, height: 800 }, screen: [1800, 2400], canvas: [0, 0, 600, 800] },   // a tablet, 3:4
    { viewport: { width: 1000, height: 600 }, screen: [1350, 1800], canvas: [275, 0, 450, 600] }, // wider: bars beside
    { viewport: { width: 300, height: 900 }, screen: [900, 2100], canvas: [0, 100, 300, 700] },   // taller than 9:21
  ];
  for (const shape of shapes) {
    await page.setViewportSize(shape.viewport);
    const [w, h] = shape.screen;
    await page.waitForFunction(([w, h]) => {
      const s = Module.screenDump().screen;
      return s[0] === w && s[1] === h;
    }, shape.screen, { timeout: 10000 });
    assert.deepEqual(await page.evaluate(() => [canvas.width, canvas.height]), shape.screen);
    const box = await page.locator('#canvas').boundingBox();
    assert.deepEqual([box.x, box.y, box.width, box.height].map(Math.round), shape.canvas, `canvas in ${w}x${h}`);
    // The layout follows within a frame or two; PLAY lies whole on screen.
    await page.waitForTimeout(300);
    const { rect } = await playButton(page);
    assert.ok(rect, `PLAY on a ${w}x${h} screen`);
    assert.ok(rect[0] >= 0 && rect[1] >= 0 && rect[0] + rect[2] <= w && rect[1] + rect[3] <= h && rect[2] > 0,
              `PLAY at ${rect} on a ${w}x${h} screen`);
  }
  await context.close();
});

// The pour buzzes every half second while the water runs: the page's
// vibration call is counted by a stand-in; with the player's switch off it
// is never called.
test('a pour buzzes through the browser, and not with the switch off', async () => {
  for (const [script, buzzes] of [['pour_buzzing.fizz', [30, 30, 30]], ['pour_with_vibration_off.fizz', []]]) {
    const context = await web.browser.newContext();
    await context.addInitScript(() => {
      window.buzzes = [];
      Object.defineProperty(Navigator.prototype, 'vibrate', {
        configurable: true,
        value: (ms) => { window.buzzes.push(ms); return true; },
      });
    });
    const page = await context.newPage();
    const { code, why } = await playScript(page, script);
    assert.equal(code, 0, why);
    assert.deepEqual(await page.evaluate(() => window.buzzes), buzzes, script);
    await context.close();
  }
});

test('the motion sensor tips the phone in the game', async () => {
  const context = await web.browser.newContext({ hasTouch: true, isMobile: true, viewport: { width: 390, height: 844 } });
  const page = await context.newPage();
  await page.goto(`${web.base}index.html?seed=1`);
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
  const context = await web.browser.newContext();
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
  const context = await web.browser.newContext();
  const page = await context.newPage();
  await page.goto(`${web.base}index.html?seed=1`);
  await page.waitForFunction(() => window.fizzmugStarted === true, null, { timeout: 30000 });
  assert.equal(await page.evaluate(() => Module.online()), true);
  await context.setOffline(true);
  await page.waitForFunction(() => Module.online() === false, null, { timeout: 5000 });
  await context.setOffline(false);
  await page.waitForFunction(() => Module.online() === true, null, { timeout: 5000 });
  await context.close();
});
