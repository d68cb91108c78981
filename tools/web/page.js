// The program's page: its window on a black screen, a bar of buttons under it for
// screens without keys, and the start of the program itself with the options the
// page's address names (?lang=en&speed=slow&zoom=2, as on a command line; ?bare
// hides the bar).
(function () {
  'use strict';

  const root = document.documentElement;
  const query = new URLSearchParams(location.search);
  const screen = document.getElementById('screen');
  const bar = document.getElementById('bar');
  const message = document.getElementById('message');

  // The language: the address's, else the first of the browser's preferred
  // languages that the programs speak, else French.
  function pageLanguage() {
    const asked = query.get('lang');
    if (asked !== null) return asked;
    const preferred = navigator.languages && navigator.languages.length
      ? navigator.languages : [navigator.language || ''];
    for (const tag of preferred) {
      const code = tag.toLowerCase().split(/[-_]/)[0];
      if (code === 'fr' || code === 'en') return code;
    }
    return 'fr';
  }
  const language = pageLanguage();
  const english = language === 'en';
  root.lang = english ? 'en' : 'fr';

  const texts = english ? {
    loading: 'Loading…',
    ended: 'The program has ended.',
    failed: 'The program could not start here: ',
    fullscreen: ['Full screen', 'Full screen, and back (F11)'],
    slower: ['Slower', 'Slower (- or F7)'],
    faster: ['Faster', 'Faster (+ or F8)'],
    step: ['Step', 'One step while paused (Page Down)'],
    save: ['Picture', 'Download the picture of the window (Ctrl+S)'],
    copy: ['Copy', 'Copy the picture of the window (Ctrl+C)'],
    help: ['Help', 'The keys and options (F1)'],
  } : {
    loading: 'Chargement…',
    ended: 'Le programme est terminé.',
    failed: 'Le programme ne peut pas démarrer ici : ',
    fullscreen: ['Plein écran', 'Plein écran, et retour (F11)'],
    slower: ['Plus lent', 'Plus lent (- ou F7)'],
    faster: ['Plus vite', 'Plus rapide (+ ou F8)'],
    step: ['Étape', 'Une étape, en pause (Page suivante)'],
    save: ['Image', "Télécharger l'image de la fenêtre (Ctrl+S)"],
    copy: ['Copier', "Copier l'image de la fenêtre (Ctrl+C)"],
    help: ['Aide', 'Les touches et les options (F1)'],
  };

  // The address's options go to the program as its command line; an unknown one
  // ends it with its one line, shown on the page.
  const args = ['--lang', language];
  for (const [name, value] of query) {
    if (name === 'bare' || name === 'lang') continue;
    args.push('--' + name);
    if (value !== '') args.push(value);
  }

  function say(text) {
    message.textContent = text;
    message.hidden = text === '';
  }
  say(texts.loading);

  function isFullScreen() {
    return !!(document.fullscreenElement || document.webkitFullscreenElement);
  }
  // The whole page goes full screen, the bar with it, so that a finger can come
  // back. Browsers without the request (a phone's Safari) keep the page as it is.
  function setFullScreen(on) {
    if (on && !isFullScreen()) {
      const request = root.requestFullscreen || root.webkitRequestFullscreen;
      if (request) {
        const done = request.call(root, { navigationUI: 'hide' });
        if (done && done.catch) done.catch(function () {});
      }
    } else if (!on && isFullScreen()) {
      const leave = document.exitFullscreen || document.webkitExitFullscreen;
      if (leave) {
        const done = leave.call(document);
        if (done && done.catch) done.catch(function () {});
      }
    }
  }

  let module = null;
  const output = [];
  const errors = [];

  function canvas() {
    return screen.querySelector('canvas');
  }

  // The bar: touch-sized buttons that do what the keys do. A button takes no
  // focus, so that the keys keep reaching the program.
  if (query.has('bare')) {
    bar.hidden = true;
  } else {
    for (const button of bar.querySelectorAll('button')) {
      const command = button.dataset.command;
      const [label, hint] = texts[command];
      button.textContent = label;
      button.title = hint;
      button.setAttribute('aria-label', hint);
      button.addEventListener('pointerdown', function (event) { event.preventDefault(); });
      button.addEventListener('click', function () {
        if (command === 'fullscreen') setFullScreen(!isFullScreen());
        else if (module) module.ccall('orvik_command', 'number', ['string'], [command]);
        const target = canvas();
        if (target) target.focus();
      });
    }
  }

  // A long press on a touch screen is a held button, not the browser's menu.
  screen.addEventListener('contextmenu', function (event) { event.preventDefault(); });

  const page = {
    started: performance.now(),
    shownAt: null,
    errors: errors,
    output: output,
    setFullScreen: setFullScreen,
    shown: function () {
      say('');
      bar.classList.add('ready');
      // The first frame is on the screen once the browser has painted twice.
      requestAnimationFrame(function () {
        requestAnimationFrame(function () {
          page.shownAt = performance.now();
          root.dataset.state = 'running';
        });
      });
    },
    status: function () {
      return module ? JSON.parse(module.ccall('orvik_status', 'string', [], [])) : { ready: false };
    },
    command: function (name) {
      return module ? module.ccall('orvik_command', 'number', ['string'], [name]) : 0;
    },
  };
  window.orvik = page;

  function ended(code) {
    root.dataset.state = 'ended';
    const lines = errors.concat(output).join('\n');
    say(lines || texts.ended);
    message.classList.add('ended');
    bar.hidden = true;
    screen.hidden = true;
    root.dataset.status = String(code);
  }

  // Starts the program made by `create` (Emscripten's factory); `extra` adds to its
  // settings (the program's code itself, for a page that carries it).
  page.start = function (create, extra) {
    const settings = Object.assign({
      qtContainerElements: [screen],
      arguments: args,
      orvikPage: page,
      print: function (text) { output.push(text); console.log(text); },
      printErr: function (text) { errors.push(text); console.warn(text); },
      quit: function (code, exception) {
        ended(code);
        throw exception;
      },
      onAbort: function (what) {
        root.dataset.state = 'failed';
        say(texts.failed + what);
      },
    }, extra || {});
    if (typeof WebAssembly !== 'object') {
      say(texts.failed + 'WebAssembly');
      return;
    }
    // Emscripten makes the settings object the program's module itself.
    module = settings;
    create(settings).catch(function (error) { say(texts.failed + error); });
  };
})();
