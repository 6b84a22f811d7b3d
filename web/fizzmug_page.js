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

  // The canvas keeps the game's shape and fills as much of the screen as it can.
  function fitCanvas() {
    const w = canvas.width || 9, h = canvas.height || 16;
    const scale = Math.min(window.innerWidth / w, window.innerHeight / h);
    canvas.style.width = Math.floor(w * scale) + 'px';
    canvas.style.height = Math.floor(h * scale) + 'px';
  }
  window.addEventListener('resize', fitCanvas);
  new MutationObserver(fitCanvas).observe(canvas, { attributes: true, attributeFilter: ['width', 'height'] });

  // Full screen, portrait where the browser allows it, on the first tap.
  function firstTap() {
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
  let syncing = false, syncAgain = false;
  // Copies the data folder into IndexedDB. Writes that land while a copy is
  // running are taken by one more copy after it.
  function syncToStorage() {
    if (!storageKept || typeof FS === 'undefined') return;
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) console.warn('fizzmug: saving to the browser failed', err);
      if (syncAgain) { syncAgain = false; syncToStorage(); }
    });
  }

  window.Module = {
    canvas: canvas,
    arguments: args,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => {
      // "Downloading data... (12/34)" while the files come in.
      const m = text && text.match(/\((\d+(?:\.\d+)?)\/(\d+)\)/);
      if (m) fill.style.width = Math.round((100 * Number(m[1])) / Number(m[2])) + '%';
    },
    monitorRunDependencies: () => {},
    preRun: [function () {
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
      fill.style.width = '100%';
      loading.style.display = 'none';
      fitCanvas();
      window.fizzmugStarted = true;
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

  const script = document.createElement('script');
  script.src = 'fizzmug.js';
  script.onerror = () => { loadingText.textContent = 'The game could not be loaded.'; };
  document.body.appendChild(script);
})();
