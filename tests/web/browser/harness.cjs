// What every browser test file shares: our own server on 127.0.0.1 serving
// the built site (FIZZMUG_WEB_SITE), Debian's Chromium headless with WebGL 2
// on SwiftShader, and a script played in the page.
'use strict';

const { before, after } = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const path = require('node:path');
const { chromium } = require('playwright-core');

const site = process.env.FIZZMUG_WEB_SITE && path.resolve(process.env.FIZZMUG_WEB_SITE);
const root = path.resolve(__dirname, '..', '..', '..');
const browserPath = process.env.FIZZMUG_CHROMIUM || '/usr/bin/chromium';
const shared = { site, root, base: null, browser: null };
let server;

// Starts the server and the browser before the file's tests, stops them after.
function useBrowser() {
  before(async () => {
    assert.ok(site, 'FIZZMUG_WEB_SITE names the built site');
    // Served as any static host would, without cross-origin isolation, unless
    // the build has threads (FIZZMUG_WEB_ISOLATE=1).
    const isolation = process.env.FIZZMUG_WEB_ISOLATE === '1' ? [] : ['--no-isolation'];
    server = spawn('python3', [path.join(root, 'web', 'serve.py'), '--folder', site, '--port', '0', ...isolation],
                   { stdio: ['ignore', 'pipe', 'inherit'] });
    shared.base = await new Promise((resolve, reject) => {
      let seen = '';
      server.stdout.on('data', (chunk) => {
        seen += chunk;
        const m = seen.match(/http:\/\/127\.0\.0\.1:\d+\//);
        if (m) resolve(m[0]);
      });
      server.on('exit', (code) => reject(new Error('the server stopped: ' + code)));
    });
    shared.browser = await chromium.launch({
      executablePath: browserPath,
      args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
             '--disable-quic', '--disable-component-update', '--disable-sync', '--no-first-run'],
    });
  });
  after(async () => {
    if (shared.browser) await shared.browser.close();
    if (server) server.kill();
  });
  return shared;
}

// Plays NAME.fizz in the page and returns its exit code, its last dump and
// what it printed (all of it in `output`; the script's and the log's
// warnings and errors in `why`). A null seed leaves the game's own.
async function playScript(page, name, seed = 1) {
  const problems = [], messages = [], output = [];
  page.on('pageerror', (e) => problems.push(e.message));
  if (process.env.FIZZMUG_WEB_VERBOSE) page.on('console', (m) => console.error('page:', m.text()));
  page.on('console', (m) => {
    output.push(m.text());
    if (/^script |^\[(warn|error)\]/.test(m.text())) messages.push(m.text());
  });
  await page.goto(`${shared.base}index.html?script=${name}` + (seed === null ? '' : `&seed=${seed}`));
  await page.waitForFunction(() => document.title.startsWith('fizzmug exit'), null, { timeout: 120000 });
  const code = Number((await page.title()).replace('fizzmug exit ', ''));
  const text = await page.textContent('#fizzmug-dump');
  return { code, dump: text ? JSON.parse(text) : null, problems, why: messages.join('\n'), output: output.join('\n') };
}

module.exports = { useBrowser, playScript };
