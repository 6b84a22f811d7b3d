// The page around the game: loading bar, the saved data folder in the
// browser's IndexedDB, the command line from the address, full screen on the
// first tap, and the canvas fitted to the screen.
'use strict';

(function () {
  const params = new URLSearchParams(window.location.search);
  const dataDir = '/fizzmug-data';
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const fill = document.getElementById('loading-fill');
  const loadingText = document.getElementById('loading-text');
  const notice = document.getElementById('notice');

  function showNotice(text) {
    notice.textContent = text;
    notice.style.display = 'block';
    setTimeout(() => { notice.style.display = 'none'; }, 6000);
  }

  // The game's command line, from the page's address.
  const args = ['--data-dir', dataDir];
  if (params.has('seed')) args.push('--seed', params.get('seed'));
  if (params.has('scene')) args.push('--scene', params.get('scene'));
  // ?script=NAME.fizz plays a script from the page's own folder on the
  // virtual clock (tests); its dumps and screenshots go to outDir.
  const scriptName = params.get('script');
  const scriptDir = '/fizzmug-scripts', outDir = '/fizzmug-out';
  const scriptOk = scriptName !== null && /^[A-Za-z0-9_.-]+\.fizz$/.test(scriptName) && !scriptName.startsWith('.');
  if (scriptName !== null && !scriptOk) {
    document.title = 'fizzmug exit 2';
    throw new Error('fizzmug: a script is a NAME.fizz file beside the page, not ' + scriptName);
  }
  if (scriptOk) args.push('--headless', '--script', scriptDir + '/' + scriptName);
  // ?autoplay plays the game's own autoplay run headless and prints its
  // figures (frame times) to the console, as the desktop's --autoplay does.
  else if (params.has('autoplay')) args.push('--headless', '--autoplay');
  // ?heaviest=WxH[&frames=N] times the drink-making screen in full, drawn
  // every frame, as the desktop's heaviest-frame benchmark does; one line of
  // figures on the console, then "fizzmug exit N" in the title.
  const timing = params.get('heaviest');
  if (timing !== null) args.splice(0, args.length, '--heaviest-frame', timing, params.get('frames') || '300');
  let lastDump = null;

  // The play area: the window in the screen's own pixels, its shape held
  // between 3:4 (a wider window gets bars beside it) and 9:21 (a taller one,
  // bars above and below), the shapes the game lays out for. The canvas is
  // that many pixels, fitted into the window by fitCanvas.
  function playArea() {
    const ratio = window.devicePixelRatio || 1;
    let w = Math.max(1, Math.round(window.innerWidth * ratio));
    let h = Math.max(1, Math.round(window.innerHeight * ratio));
    if (w * 4 > h * 3) w = Math.max(1, Math.floor((h * 3) / 4));
    else if (w * 21 < h * 9) h = Math.max(1, Math.floor((w * 21) / 9));
    const most = 8192;  // the game's largest screen side
    if (h > most) {
      w = Math.max(1, Math.floor((w * most) / h));
      h = most;
    }
    return { width: w, height: h };
  }
  // ?size=WxH sets the screen as the desktop's --size does. Otherwise a
  // script plays at the desktop's own default screen (its points and
  // drags are in those pixels, and its results match the desktop's), and
  // the game itself takes the window's play area, again on every resize.
  const sizeParam = params.get('size');
  const fitsWindow = sizeParam === null && !scriptOk && !params.has('autoplay') && !params.has('heaviest');
  if (sizeParam !== null) args.push('--size', sizeParam);
  else if (fitsWindow) {
    const area = playArea();
    args.push('--size', area.width + 'x' + area.height);
  }

  // The canvas keeps the game's shape and fills as much of the screen as it can.
  function fitCanvas() {
    const w = canvas.width || 9, h = canvas.height || 16;
    const scale = Math.min(window.innerWidth / w, window.innerHeight / h);
    canvas.style.width = Math.floor(w * scale) + 'px';
    canvas.style.height = Math.floor(h * scale) + 'px';
  }
  function followWindow() {
    if (fitsWindow && window.fizzmugStarted) {
      const area = playArea();
      if (area.width !== canvas.width || area.height !== canvas.height)
        Module.ccall('fizzmug_resize', null, ['number', 'number'], [area.width, area.height]);
    }
    fitCanvas();
  }
  window.addEventListener('resize', followWindow);
  // Some browsers tell of a turned phone before the window's new size is in.
  window.addEventListener('orientationchange', () => setTimeout(followWindow, 100));
  new MutationObserver(fitCanvas).observe(canvas, { attributes: true, attributeFilter: ['width', 'height'] });

  // The phone's motion sensor feeds the game's acceleration. A desktop
  // browser sends no readings (or empty ones), and the keys and the motion
  // alternative stay in charge.
  function listenToMotion() {
    window.addEventListener('devicemotion', (e) => {
      const a = e.accelerationIncludingGravity;
      if (!a || a.x === null || a.y === null || a.z === null || !window.fizzmugStarted) return;
      Module.ccall('fizzmug_device_motion', null, ['number', 'number', 'number'], [a.x, a.y, a.z]);
    });
  }
  // Where the browser asks first (iOS; newer Chromium has the call too and
  // answers at once), readings arrive only after the first tap's answer.
  const askMotion = typeof DeviceMotionEvent !== 'undefined' && typeof DeviceMotionEvent.requestPermission === 'function';
  listenToMotion();

  // Full screen, portrait where the browser allows it, on the first tap;
  // where the browser asks before it shows the motion sensor (iOS), this
  // tap asks.
  function firstTap() {
    if (askMotion) {
      Promise.resolve(DeviceMotionEvent.requestPermission()).catch(() => {});
    }
    const root = document.documentElement;
    const request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (request && !document.fullscreenElement) {
      Promise.resolve(request.call(root, { navigationUI: 'hide' }))
        .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('portrait'))
        .catch(() => {});
    }
  }
  window.addEventListener('pointerdown', firstTap, { once: true, capture: true });
  // No page scrolling, pinching or double-tap zoom around the canvas either.
  for (const type of ['touchmove', 'gesturestart', 'dblclick'])
    document.addEventListener(type, (e) => e.preventDefault(), { passive: false });

  let storageKept = true;
  let syncing = false, syncAgain = false, waiting = [], waitingNext = [];
  // Copies the data folder into IndexedDB; the promise settles when what was
  // written before the call is stored. Calls during a copy share one more
  // copy after it.
  function syncToStorage() {
    return new Promise((resolve) => {
      if (!storageKept || typeof FS === 'undefined') return resolve(false);
      if (syncing) {
        syncAgain = true;
        waitingNext.push(resolve);
        return;
      }
      waiting.push(resolve);
      syncing = true;
      FS.syncfs(false, (err) => {
        syncing = false;
        if (err) console.warn('fizzmug: saving to the browser failed', err);
        for (const done of waiting.splice(0)) done(!err);
        if (syncAgain) {
          syncAgain = false;
          const next = waitingNext.splice(0);
          syncToStorage().then((ok) => next.forEach((done) => done(ok)));
        }
      });
    });
  }

  window.Module = {
    canvas: canvas,
    arguments: args,
    // The scene on screen (tests that drive the page by touch).
    sceneName: () => Module.ccall('fizzmug_active_scene', 'string', [], []),
    online: () => Module.ccall('fizzmug_is_online', 'number', [], []) === 1,
    acceleration: () => [0, 1, 2].map((axis) => Module.ccall('fizzmug_acceleration', 'number', ['number'], [axis])),
    // What the game knows of its screen (tests outside a script).
    screenDump: () => JSON.parse(Module.ccall('fizzmug_screen_dump', 'string', [], [])),
    // The game's buzz; true when the browser took it (false: no vibration
    // here, or refused, and the game nudges its picture instead).
    vibrate: (ms) => typeof navigator.vibrate === 'function' && navigator.vibrate(ms) === true,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => {
      // "Downloading data... (12/34)" while the files come in.
      const m = text && text.match(/\((\d+(?:\.\d+)?)\/(\d+)\)/);
      if (m) fill.style.width = Math.round((100 * Number(m[1])) / Number(m[2])) + '%';
    },
    monitorRunDependencies: () => {},
    preRun: [function () {
      if (scriptOk) {
        FS.mkdir(scriptDir);
        FS.mkdir(outDir);
        FS.chdir(outDir);  // relative dump and screenshot paths land here
        // The last dump the script wrote is the one the test reads back:
        // written in place, or under a temporary name and then renamed.
        const isDump = (path) => typeof path === 'string' && path.startsWith(outDir + '/') && path.endsWith('.json');
        const close = FS.close;
        FS.close = function (stream) {
          const path = stream && stream.path;
          const result = close.apply(this, arguments);
          if (isDump(path)) lastDump = path;
          return result;
        };
        const rename = FS.rename;
        FS.rename = function (from, to) {
          const result = rename.apply(this, arguments);
          const full = to && !to.startsWith('/') ? FS.cwd() + '/' + to : to;
          if (isDump(full)) lastDump = full;
          return result;
        };
        addRunDependency('fizzmug-script');
        fetch(scriptName).then((r) => {
          if (!r.ok) throw new Error('HTTP ' + r.status);
          return r.text();
        }).then((text) => {
          FS.writeFile(scriptDir + '/' + scriptName, text);
        }).catch((e) => {
          console.warn('fizzmug: cannot fetch the script ' + scriptName + ': ' + e);
        }).finally(() => removeRunDependency('fizzmug-script'));
      }
      // The saved cups live in IndexedDB: loaded before main reads the store.
      FS.mkdir(dataDir);
      try {
        FS.mount(IDBFS, {}, dataDir);
      } catch (e) {
        storageKept = false;
      }
      if (!storageKept) return;
      addRunDependency('fizzmug-storage');
      FS.syncfs(true, (err) => {
        if (err) {
          storageKept = false;
          showNotice('This browser keeps no saved data here: cups made now will not be kept.');
        }
        removeRunDependency('fizzmug-storage');
      });
    }],
    onGameStarted: () => {
      // The game hears of the network from the browser (a script sets its
      // own with "network on|off", so it is left alone there).
      if (!scriptOk) {
        const tell = () => Module.ccall('fizzmug_set_online', null, ['number'], [navigator.onLine ? 1 : 0]);
        tell();
        window.addEventListener('online', tell);
        window.addEventListener('offline', tell);
      }
      fill.style.width = '100%';
      loading.style.display = 'none';
      window.fizzmugStarted = true;
      followWindow();  // the window may have changed while the game loaded
    },
    // After a script: its exit code in the title, the last dump in the page.
    onScriptFinished: (code) => {
      if (lastDump) {
        try {
          document.getElementById('fizzmug-dump').textContent = FS.readFile(lastDump, { encoding: 'utf8' });
        } catch (e) {
          console.warn('fizzmug: cannot read the dump ' + lastDump);
        }
      }
      document.title = 'fizzmug exit ' + code;
    },
    onAbort: (what) => {
      loading.classList.add('failed');
      loadingText.textContent = 'The game stopped: ' + what;
    },
  };

  // Saves reach IndexedDB a moment after they are written, and whenever the
  // page is hidden or closed.
  setInterval(syncToStorage, 2000);
  document.addEventListener('visibilitychange', () => { if (document.hidden) syncToStorage(); });
  window.addEventListener('pagehide', syncToStorage);
  window.fizzmugSync = syncToStorage;
  // A file the game wrote (a script's screenshot), as base64, for the tests.
  window.fizzmugReadFile = (path) => {
    const bytes = FS.readFile(path.startsWith('/') ? path : outDir + '/' + path);
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  };

  const script = document.createElement('script');
  script.src = 'fizzmug.js';
  script.onerror = () => { loadingText.textContent = 'The game could not be loaded.'; };
  document.body.appendChild(script);
})();
