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
  const live = document.getElementById('live');
  const heading = document.getElementById('heading');
  const program = root.dataset.program;

  // The address as people and the world write it: names and words in either case,
  // an empty value as no value, and the options that social networks and
  // newsletters add (?fbclid=, ?utm_source=) passed over.
  // With ?model the page opens the program's model, and the other names are its
  // quantities (?model&B=1T&U=20kV) or its preset (?preset=neon), which the program
  // itself checks once it runs.
  const options = new Map();
  const ignored = [];
  const others = [];
  const known = new Set(['lang', 'speed', 'zoom', 'bare', 'model']);
  const flags = new Set(['bare', 'model']);
  for (const [rawName, rawValue] of query) {
    const name = rawName.trim().toLowerCase();
    const value = rawValue.trim();
    if (!known.has(name)) {
      others.push([rawName.trim(), value]);
      continue;
    }
    if (value === '' && !flags.has(name)) continue;
    if (!options.has(name)) options.set(name, value);
  }
  const modelValues = [];
  for (const [name, value] of others) {
    if (options.has('model') && value !== '') modelValues.push([name, value]);
    else ignored.push(name);
  }
  function sayIgnored(names) {
    if (names.length)
      console.info('Not options of this page, and so not used: ' + names.join(', '));
  }
  sayIgnored(ignored);

  // The language: the address's (a region tag such as en-GB is its language),
  // else the first of the browser's preferred languages that the programs speak,
  // else French.
  function languageOf(tag) {
    const code = String(tag).toLowerCase().split(/[-_]/)[0];
    return code === 'fr' || code === 'en' ? code : null;
  }
  function pageLanguage() {
    if (options.has('lang')) {
      const asked = languageOf(options.get('lang'));
      if (asked) return asked;
    }
    const preferred = navigator.languages && navigator.languages.length
      ? navigator.languages : [navigator.language || ''];
    for (const tag of preferred) {
      const code = languageOf(tag);
      if (code) return code;
    }
    return 'fr';
  }
  const language = pageLanguage();
  const english = language === 'en';
  root.lang = language;
  const name = root.dataset[english ? 'nameEn' : 'nameFr'] || document.title;
  document.title = name;
  heading.textContent = name;

  const texts = english ? {
    loading: 'Loading…',
    ended: 'The program has ended.',
    failed: 'The program could not start here: ',
    noWasm: 'This browser cannot run the program: it lacks WebAssembly. Open the page in a recent Chrome, Edge, Firefox or Safari.',
    noWebGL: 'This browser cannot draw the program: WebGL is turned off or not available. Try another browser, or turn on the graphics acceleration in this browser\'s settings (Chrome: Settings, System, "Use graphics acceleration").',
    missing: (file) => `The file ${file} is missing beside this page: copy the whole site folder to the server, or open the single file "${program}-hors-ligne.html".`,
    fromDisk: 'This page needs a web server. Opened from a disk or a USB key, use the single file instead: ',
    badValue: (option, value) => `The address asks for ${option} = "${value}", which this program does not take. `,
    badModelValue: (option, value, why) => `The address asks for ${option} = "${value}" in the model: ${why} `,
    plain: 'Open the program without these options',
    values: { speed: 'slow, normal or fast', zoom: 'a number from 1 to 4', lang: 'fr or en' },
    fullscreen: ['Full screen', 'Full screen, and back (F11)'],
    slower: ['Slower', 'Slower (- or F7)'],
    faster: ['Faster', 'Faster (+ or F8)'],
    step: ['Step', 'Step: one step while paused (Page Down)'],
    save: ['Picture', 'Picture: download the picture of the window (Ctrl+S)'],
    copy: ['Copy', 'Copy the picture of the window (Ctrl+C)'],
    help: ['Help', 'Help: the gestures, buttons and keys (F1)'],
    model: ['Model', 'Model: the same in real units, to change and to measure, and back (M)'],
    window: 'Enter or Space starts or pauses it, as a click does; F1 gives the help.',
    ready: 'Ready: click the window, or press Enter, to start.',
    running: 'Running',
    paused: 'Paused',
    finished: 'Finished',
  } : {
    loading: 'Chargement…',
    ended: 'Le programme est terminé.',
    failed: 'Le programme ne peut pas démarrer ici : ',
    noWasm: 'Ce navigateur ne peut pas faire tourner le programme : il lui manque WebAssembly. Ouvrez la page dans un Chrome, Edge, Firefox ou Safari récent.',
    noWebGL: 'Ce navigateur ne peut pas dessiner le programme : WebGL y est désactivé ou absent. Essayez un autre navigateur, ou activez l\'accélération graphique dans ses paramètres (Chrome : Paramètres, Système, « Utiliser l\'accélération graphique »).',
    missing: (file) => `Le fichier ${file} manque à côté de cette page : copiez tout le dossier du site sur le serveur, ou ouvrez le fichier unique « ${program}-hors-ligne.html ».`,
    fromDisk: 'Cette page a besoin d\'un serveur web. Ouverte depuis un disque ou une clé USB, prenez plutôt le fichier unique : ',
    badValue: (option, value) => `L'adresse demande ${option} = « ${value} », ce que ce programme ne prend pas. `,
    badModelValue: (option, value, why) => `L'adresse demande ${option} = « ${value} » dans le modèle : ${why} `,
    plain: 'Ouvrir le programme sans ces options',
    values: { speed: 'slow, normal ou fast', zoom: 'un nombre de 1 à 4', lang: 'fr ou en' },
    fullscreen: ['Plein écran', 'Plein écran, et retour (F11)'],
    slower: ['Plus lent', 'Plus lent (- ou F7)'],
    faster: ['Plus vite', 'Plus vite (+ ou F8)'],
    step: ['Étape', 'Étape : une étape, en pause (Page suivante)'],
    save: ['Image', "Image : télécharger l'image de la fenêtre (Ctrl+S)"],
    copy: ['Copier', "Copier l'image de la fenêtre (Ctrl+C)"],
    help: ['Aide', 'Aide : les gestes, les boutons et les touches (F1)'],
    model: ['Modèle', 'Modèle : le même en unités réelles, à changer et à mesurer, et retour (M)'],
    window: 'Entrée ou Espace le démarre ou le met en pause, comme un clic ; F1 donne l\'aide.',
    ready: 'Prêt : cliquez dans la fenêtre, ou appuyez sur Entrée, pour démarrer.',
    running: 'En cours',
    paused: 'En pause',
    finished: 'Terminé',
  };

  function say(text) {
    message.textContent = text;
    message.hidden = text === '';
  }

  // A page that cannot start says why, in its own words, and what to do.
  function fail(text, link) {
    root.dataset.state = 'failed';
    say(text);
    if (link) {
      const anchor = document.createElement('a');
      anchor.href = link.href;
      anchor.textContent = link.text;
      message.appendChild(anchor);
    }
    bar.hidden = true;
  }

  // The values that the options take, checked here so that a wrong one is said in
  // the page's words rather than in the desktop's command-line line.
  function badValue() {
    for (const [option, value] of options) {
      const word = value.toLowerCase();
      if (option === 'speed' && !['slow', 'normal', 'fast', 'lent', 'lente', 'normale', 'rapide'].includes(word))
        return [option, value];
      if (option === 'zoom') {
        const number = Number(word.replace(',', '.'));
        if (!/^[0-9]+([.,][0-9]+)?$/.test(word) || !(number >= 1 && number <= 4)) return [option, value];
      }
      if (option === 'lang' && !languageOf(value)) return [option, value];
    }
    return null;
  }

  // The program's own command line, from the options as read above.
  const args = ['--lang', language];
  for (const [option, value] of options) {
    if (option === 'bare' || option === 'lang') continue;
    if (option === 'model') {
      args.push('--model');
      continue;
    }
    args.push('--' + option, value.toLowerCase());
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
  let loaded = false;
  const output = [];
  const errors = [];

  function canvas() {
    return screen.querySelector('canvas');
  }

  function command(name) {
    if (name === 'fullscreen') {
      setFullScreen(!isFullScreen());
      return 1;
    }
    return loaded ? module.ccall('orvik_command', 'number', ['string'], [name]) : 0;
  }

  // The bar: touch-sized buttons that do what the keys do. Their visible words are
  // their names; the key is said in their description. A press with a finger or
  // the mouse leaves the focus where it was, so that the keys keep reaching the
  // program; a press of Enter or Space on a button leaves the focus on it.
  if (options.has('bare')) {
    bar.hidden = true;
  } else {
    for (const button of bar.querySelectorAll('button')) {
      const name = button.dataset.command;
      const [label, hint] = texts[name];
      button.textContent = label;
      button.title = hint;
      button.addEventListener('pointerdown', function (event) { event.preventDefault(); });
      button.addEventListener('click', function () { command(name); });
    }
  }

  // The classroom keys act on the program wherever the page has the focus: on the
  // window, the program takes them itself; elsewhere (a button of the bar) the
  // page hands them on. Either way the browser's own action (its help, its full
  // screen, "Save page as", scrolling) does not happen.
  const keyCommands = {
    F1: 'help', F11: 'fullscreen', F7: 'slower', F8: 'faster', '-': 'slower', '+': 'faster',
    PageDown: 'step', ArrowRight: 'step',
  };
  function classroomCommand(event) {
    if (event.altKey || event.metaKey) return null;
    if (event.ctrlKey) {
      if (event.key === 's' || event.key === 'S') return 'save';
      // The model's data (Ctrl+E), which the browser would take for its search.
      if (event.key === 'e' || event.key === 'E') return 'csv';
      return null;
    }
    if (event.key === 'm' || event.key === 'M') return 'model';
    return keyCommands[event.key] || null;
  }
  window.addEventListener('keydown', function (event) {
    const target = canvas();
    const onWindow = target && event.target === target;
    // Enter or Space on the window does what a click on its start spot does.
    if (onWindow && (event.key === 'Enter' || event.key === ' ') && !event.ctrlKey
        && !event.altKey && !event.metaKey) {
      event.preventDefault();
      event.stopImmediatePropagation();
      if (!event.repeat) {
        command('start');
        describeSoon();
      }
      return;
    }
    const name = classroomCommand(event);
    if (!name) return;
    event.preventDefault();
    if (!onWindow && !event.repeat) command(name);
    describeSoon();
  }, true);
  // A click or a tap starts, pauses or ends a run: the live line says so at once
  // rather than at its next look.
  screen.addEventListener('pointerup', function () { describeSoon(); });

  // A long press on a touch screen is a held button, not the browser's menu.
  screen.addEventListener('contextmenu', function (event) { event.preventDefault(); });

  // What the window shows, for those who cannot see it: a text alternative on the
  // window, and a polite live line that says where the run stands when that
  // changes (the start, a pause, a new phase, the end), not at every tick.
  const description = root.dataset[english ? 'descriptionEn' : 'descriptionFr'] || '';
  function describeWindow(target) {
    // In the page's order of keyboard focus, before the bar.
    target.setAttribute('tabindex', '0');
    target.setAttribute('role', 'img');
    // Named as the page's title names it: the window's caption.
    const title = document.title.replace(/\s+/g, ' ').trim() || name;
    target.setAttribute('aria-label', `${title}. ${description}. ${texts.window}`);
    target.setAttribute('aria-describedby', 'live');
  }
  // Nothing said yet: the first description, "ready" included, is always said.
  let lastWord;
  let lastProgress = null;
  let lastSaid = 0;
  const progressEvery = 8000;
  function describeSoon() {
    setTimeout(describeRun, 100);
  }
  function describeRun() {
    let shown;
    try {
      shown = page.status();
    } catch (error) {
      return;
    }
    if (!shown.ready) return;
    showModelState(shown);
    if (shown.state === undefined) return;
    // A run over is finished even where its clock goes on drawing nothing (the
    // spectrograph, the cyclotron); before the first start there is no progress.
    let word;
    if ((shown.complete || shown.ended) && shown.progress) word = texts.finished;
    else if (shown.running) word = texts.running;
    else if (shown.paused) word = texts.paused;
    else word = null;
    const progress = shown.progress || '';
    const now = performance.now();
    let text = null;
    if (word !== lastWord) text = word ? (progress ? `${word} : ${progress}` : word) : texts.ready;
    else if (word && progress !== lastProgress && now - lastSaid >= progressEvery) text = `${word} : ${progress}`;
    if (english && text) text = text.replace(' : ', ': ');
    if (text === null) return;
    lastWord = word;
    lastProgress = progress;
    lastSaid = now;
    if (live.textContent !== text) live.textContent = text;
  }
  function showModelState(shown) {
    const button = bar.querySelector('button[data-command="model"]');
    if (!button) return;
    button.hidden = !shown.hasModel;
    button.setAttribute('aria-pressed', shown.model ? 'true' : 'false');
  }

  // Qt asks the browser about the clipboard's permissions and lets the answer go;
  // where the browser refuses the question (Safari, WebKit), that refusal would
  // be left unhandled. The question is asked here as Qt does, and a refusal taken
  // as "not granted".
  if (navigator.permissions && typeof navigator.permissions.query === 'function') {
    const ask = navigator.permissions.query.bind(navigator.permissions);
    try {
      navigator.permissions.query = function (descriptor) {
        return ask(descriptor).catch(function () {
          return { state: 'prompt', onchange: null, addEventListener() {}, removeEventListener() {} };
        });
      };
    } catch (error) {
      // A browser whose permissions cannot be wrapped asks as it is.
    }
  }

  const page = {
    started: performance.now(),
    shownAt: null,
    errors: errors,
    output: output,
    language: language,
    setFullScreen: setFullScreen,
    shown: function () {
      say('');
      bar.classList.add('ready');
      const target = canvas();
      if (target) describeWindow(target);
      applyModelValues();
      describeRun();
      setInterval(describeRun, 1000);
      // The first frame is on the screen once the browser has painted twice.
      requestAnimationFrame(function () {
        requestAnimationFrame(function () {
          page.shownAt = performance.now();
          // A value of the address that the model refused has already said so.
          if (root.dataset.state !== 'failed') root.dataset.state = 'running';
        });
      });
    },
    // The program's state; { ready: false } until it has started.
    status: function () {
      if (!loaded) return { ready: false };
      return JSON.parse(module.ccall('orvik_status', 'string', [], []));
    },
    command: command,
  };
  window.orvik = page;

  // The address's quantities, given to the model once it runs: a name it has no
  // quantity of is passed over; a value it refuses is said in the page's words.
  function applyModelValues() {
    const unknown = [];
    for (const [option, value] of modelValues) {
      const answer = module.ccall('orvik_model_set', 'string', ['string', 'string'], [option, value]);
      if (answer === 'unknown') {
        unknown.push(option);
      } else if (answer !== '') {
        const shownValue = value.length > 32 ? value.slice(0, 32) + '…' : value;
        screen.hidden = true;
        fail(texts.badModelValue(option, shownValue, answer), { href: location.pathname, text: texts.plain });
        return;
      }
    }
    sayIgnored(unknown);
  }

  function ended(code) {
    root.dataset.state = 'ended';
    const lines = errors.concat(output).join('\n');
    say(lines || texts.ended);
    message.classList.add('ended');
    bar.hidden = true;
    screen.hidden = true;
    root.dataset.status = String(code);
  }

  function hasWebGL() {
    try {
      const probe = document.createElement('canvas');
      return !!(probe.getContext('webgl2') || probe.getContext('webgl'));
    } catch (error) {
      return false;
    }
  }

  // Whether the browser can run and draw the program at all; false, said on the
  // page, when it cannot.
  function ready() {
    const wrong = badValue();
    if (wrong) {
      const [option, value] = wrong;
      const shownValue = value.length > 32 ? value.slice(0, 32) + '…' : value;
      fail(texts.badValue(option, shownValue) + '(' + texts.values[option] + '). ',
        { href: location.pathname, text: texts.plain });
      return false;
    }
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      fail(texts.noWasm);
      return false;
    }
    if (!hasWebGL()) {
      fail(texts.noWebGL);
      return false;
    }
    return true;
  }

  // Starts the program made by `create` (Emscripten's factory); `extra` adds to its
  // settings (the program's code itself, for a page that carries it).
  page.start = function (create, extra) {
    if (!ready()) return;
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
      onRuntimeInitialized: function () { loaded = true; },
      onAbort: function (what) {
        fail(texts.failed + what);
      },
    }, extra || {});
    // Emscripten makes the settings object the program's module itself.
    module = settings;
    create(settings).catch(function (error) { fail(texts.failed + error); });
  };

  // The served page: the program's code and its WebAssembly beside the page. Each
  // missing file is named; opened from a disk, the page cannot fetch them at all
  // and points to the single file.
  page.load = function () {
    if (location.protocol === 'file:') {
      fail(texts.fromDisk, { href: `${program}-hors-ligne.html`, text: `${program}-hors-ligne.html` });
      return;
    }
    if (!ready()) return;
    const wasm = `${program}.wasm`;
    fetch(wasm, { method: 'HEAD', cache: 'no-store' }).then(function (response) {
      if (!response.ok) {
        fail(texts.missing(wasm));
        return;
      }
      const script = document.createElement('script');
      script.src = `${program}.js`;
      script.onload = function () { page.start(createQtAppInstance); };
      script.onerror = function () { fail(texts.missing(script.getAttribute('src'))); };
      document.body.appendChild(script);
    }, function () {
      fail(texts.missing(wasm));
    });
  };
})();
