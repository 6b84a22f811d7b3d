// The web game plays the desktop game's end-to-end scripts with the same
// results: each script of tests/e2e/scripts/ (ending in a dump of the state
// it leaves) is played in the browser and by the desktop game of the same
// tree, on the game's own seed as the desktop's tests play them, and the exit
// codes and the dumps' deterministic parts must agree. The desktop's broken scripts end the same way in both.
//
// Left to the desktop alone: the scripts of two launches on one data folder
// (tests/e2e/relaunch; the browser's own reload test plays that story), a
// kill or a stop signal (a page cannot be sent one), the window smoke test,
// the autoplay run (index.html?autoplay plays it; long), and the broken
// script aimed at a device node (a page's file system has none to plant).
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { useBrowser, playScript } = require('./harness.cjs');

const web = useBrowser();
const desktopGame = process.env.FIZZMUG_DESKTOP_GAME;

// Plays a script of the test site with the desktop game, in a folder of its
// own: its exit code, what it printed, and the dump it left (or null).
function playOnDesktop(name, dumpName) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'fizzmug-desktop-'));
  const env = { ...process.env };
  delete env.DISPLAY;
  return new Promise((resolve, reject) => {
    const game = spawn(desktopGame, ['--headless', '--data-dir', path.join(work, 'data'),
                                     '--script', path.join(web.site, name)],
                       { cwd: work, env, stdio: ['ignore', 'pipe', 'pipe'] });
    let output = '';
    game.stdout.on('data', (chunk) => { output += chunk; });
    game.stderr.on('data', (chunk) => { output += chunk; });
    game.on('error', reject);
    game.on('exit', (code) => {
      const file = path.join(work, dumpName || 'none');
      const dump = dumpName && fs.existsSync(file) ? JSON.parse(fs.readFileSync(file, 'utf8')) : null;
      fs.rmSync(work, { recursive: true, force: true });
      resolve({ code, output, dump });
    });
  });
}

// The parts of a dump that the script and the game's rules decide, not the
// machine. Left out: what the wall clock gives (the local time and the
// first-open time taken from it, the ads' clock), the frame and the game's
// time (a `settle` waits for the picture writer at the machine's pace, and a
// wait on the liquid draining ends a few frames apart), the process's
// memory, the files' sizes (compressed pictures, the store's pages) and the
// painted pictures' key (it names the build's compiler), and where the
// physics put a body of the world (an object with a rect on screen but no
// UI bounds: a topping, a drop): a topping tumbling among others comes to
// rest elsewhere once the float arithmetic differs in its last bits, and
// the game's counts of where they are (in the glass, outside) are compared
// instead. Objects are compared as a set, in order of path and place: the
// liquid's drops may be listed in another order.
function deterministic(dump) {
  const kept = structuredClone(dump);
  for (const key of ['time', 'frame', 'localTime', 'process']) delete kept[key];
  if (kept.prefs) delete kept.prefs.FirstOpenTimeKey;
  if (kept.ads) for (const key of ['timeNow', 'timeLastShowAds', 'elapsed']) delete kept.ads[key];
  if (Array.isArray(kept.files)) kept.files = kept.files.map((f) => f.name.replace(/_[0-9a-f]{16}\.cache$/, '_KEY.cache'));
  if (Array.isArray(kept.objects)) {
    for (const o of kept.objects) if (o.bounds === undefined) delete o.rect;
    const place = (o) => (Array.isArray(o.rect) ? o.rect : Array.isArray(o.bounds) ? o.bounds : [0, 0]);
    const order = (a, b) => (a.path < b.path ? -1 : a.path > b.path ? 1 : place(a)[0] - place(b)[0] || place(a)[1] - place(b)[1]);
    const text = (o) => JSON.stringify(o);
    kept.objects.sort((a, b) => order(a, b) || (text(a) < text(b) ? -1 : text(a) > text(b) ? 1 : 0));
  }
  return kept;
}

// Where the two differ. Whole numbers (counts, indices, the store's values)
// must be equal; other numbers (where a body lies, in pixels or metres) may
// differ by a thousandth of their size: the physics' float arithmetic
// differs in the last bits between glibc's maths and emscripten's.
function differences(a, b, at = '', out = []) {
  if (typeof a === 'number' && typeof b === 'number') {
    const close = Number.isInteger(a) && Number.isInteger(b) ? a === b
                                                           : Math.abs(a - b) <= 1e-3 * Math.max(1, Math.abs(a), Math.abs(b));
    if (!close) out.push(`${at}: ${a} in the browser, ${b} on the desktop`);
  } else if (a && b && typeof a === 'object' && typeof b === 'object' && Array.isArray(a) === Array.isArray(b)) {
    for (const key of new Set([...Object.keys(a), ...Object.keys(b)])) differences(a[key], b[key], `${at}.${key}`, out);
  } else if (JSON.stringify(a) !== JSON.stringify(b)) {
    out.push(`${at}: ${JSON.stringify(a)} in the browser, ${JSON.stringify(b)} on the desktop`);
  }
  return out;
}

const scripts = fs.readdirSync(web.site || '.').filter((f) => /^final_.*\.fizz$/.test(f)).sort();

for (const name of scripts) {
  test(`the desktop's ${name.replace(/^final_|\.fizz$/g, '')} plays the same in the browser`, async () => {
    assert.ok(desktopGame && fs.existsSync(desktopGame), 'FIZZMUG_DESKTOP_GAME names the desktop game');
    const desktop = playOnDesktop(name, 'final_state.json');
    const page = await web.browser.newPage();
    const browser = await playScript(page, name, null);
    await page.close();
    const native = await desktop;
    assert.equal(browser.code, native.code, browser.why);
    assert.equal(browser.code, 0, browser.why);
    // FIZZMUG_WEB_KEEP_DUMPS=FOLDER keeps both final dumps there, to look at a difference.
    if (process.env.FIZZMUG_WEB_KEEP_DUMPS) {
      fs.writeFileSync(path.join(process.env.FIZZMUG_WEB_KEEP_DUMPS, name + '.browser.json'), JSON.stringify(browser.dump));
      fs.writeFileSync(path.join(process.env.FIZZMUG_WEB_KEEP_DUMPS, name + '.desktop.json'), JSON.stringify(native.dump));
    }
    assert.ok(browser.dump && native.dump, 'both wrote the final dump');
    assert.deepEqual(differences(deterministic(browser.dump), deterministic(native.dump)), []);
  });
}

// The broken scripts: exit 2 on both sides, with the message the script's
// first comment names ("# error: TEXT") printed in the browser too.
const broken = fs.readdirSync(web.site || '.').filter((f) => /^bad_.*\.fizz$/.test(f)).sort()
  .filter((f) => !/^# device: /m.test(fs.readFileSync(path.join(web.site, f), 'utf8')));

test('the desktop\'s broken scripts end the same in the browser', async () => {
  assert.ok(broken.length > 0, 'the broken scripts are beside the page');
  for (const name of broken) {
    const text = fs.readFileSync(path.join(web.site, name), 'utf8');
    const expected = (text.match(/^# error: (.*)$/m) || [])[1];
    const desktop = playOnDesktop(name, null);
    const page = await web.browser.newPage();
    const browser = await playScript(page, name, null);
    await page.close();
    const native = await desktop;
    assert.equal(native.code, 2, name);
    assert.equal(browser.code, 2, name);
    if (expected) assert.ok(browser.output.includes(expected), `${name}: no '${expected}' in\n${browser.output}`);
  }
});
