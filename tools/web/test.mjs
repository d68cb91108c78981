// The suite's web pages in a browser, as a user meets them: each program's page
// served from 127.0.0.1 and its single file opened from the disk with every network
// request refused, clicked, tapped, held and keyed, and its final picture compared
// with the desktop recorder's.
//
//   node test.mjs SITE_DIR SERVER_URL REFERENCE_DIR DOWNLOAD_DIR [chromium|firefox]
//
// Chromium (headless, the default) runs every check. Firefox runs the checks that
// tell whether the programs work in its engine at all: for each program, the served
// page and the single file show it, a click starts it, the complete run ends on the
// desktop recorder's picture, and the console stays clean; it draws with WebGL only
// with a display (headless Firefox has none here), so test.sh runs it under Xvfb.
// Prints a line per check and ends on "N passed, N failed".
import puppeteer from 'puppeteer-core';
import axe from 'axe-core';
import { PNG } from 'pngjs';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [siteDir, serverUrl, referenceDir, downloadDir, engine = 'chromium'] = process.argv.slice(2);
if (!['chromium', 'firefox'].includes(engine)) throw new Error(`no such engine: ${engine}`);
// Every check, or only those that every engine runs.
const everything = engine === 'chromium';
const programs = ['globerond', 'orbites', 'spectrographe', 'cyclotron'];
// The windows' captions, as a page's title shows them (blanks collapsed).
const captions = {
  fr: {
    globerond: 'Satellite terrestre Orvik',
    orbites: 'Mise en orbite géostationnaire Orvik',
    spectrographe: 'Particules dans un champ magnétique B Orvik',
    cyclotron: 'Le cyclotron Orvik',
  },
  en: {
    globerond: 'Earth satellite Orvik',
    orbites: 'Geostationary orbit insertion Orvik',
    spectrographe: 'Particles in a magnetic field B Orvik',
    cyclotron: 'The cyclotron Orvik',
  },
};

let passed = 0;
let failed = 0;
const figures = {};

function check(name, ok, detail = '') {
  if (ok) ++passed; else ++failed;
  console.log(`${ok ? 'PASS' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const browser = engine === 'firefox'
  ? await puppeteer.launch({
    // Debian's Firefox ESR through WebDriver BiDi, on the display that test.sh's Xvfb
    // gives: headless, it cannot make a WebGL context here.
    browser: 'firefox',
    executablePath: '/usr/bin/firefox-esr',
    headless: false,
    extraPrefsFirefox: {
      // The pages' language is the browser's, as a French user's Firefox has it.
      'intl.accept_languages': 'fr-FR,fr',
      // One screen pixel per CSS pixel, whatever the display's resolution.
      'layout.css.devPixelsPerPx': '1.0',
    },
  })
  : await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    // Root on a CI machine needs no sandbox; WebGL is drawn in software.
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
      '--allow-file-access-from-files'],
  });

// The served pages may use the clipboard, as a user who allowed it.
if (everything) {
  await browser.defaultBrowserContext().overridePermissions(serverUrl,
    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
}

// Opens `url` in a new page of the given size; `offline` refuses every request
// but the page's own file.
// The browser prefers `languages` (French unless told; Firefox's are set at its launch).
async function open(url, { offline = false, width = 1024, height = 768, touch = false, languages = 'fr-FR,fr' } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: 1, hasTouch: touch });
  if (engine === 'chromium') {
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setUserAgentOverride', { userAgent: await browser.userAgent(), acceptLanguage: languages });
  }
  const log = { errors: [], refused: [], responses: [], info: [] };
  page.on('console', (message) => {
    if (message.type() === 'error') log.errors.push(message.text());
    if (message.type() === 'info') log.info.push(message.text());
  });
  page.on('pageerror', (error) => log.errors.push(String(error)));
  page.on('response', (response) => log.responses.push(response));
  if (offline) {
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      const address = request.url();
      if (address.split('?')[0] === url.split('?')[0] || address.startsWith('data:')
          || address.startsWith('blob:')) {
        request.continue();
      } else {
        log.refused.push(address);
        request.abort('internetdisconnected');
      }
    });
  }
  const opened = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => ['running', 'ended', 'failed'].includes(document.documentElement.dataset.state),
    { timeout: 60000 });
  log.loadSeconds = (Date.now() - opened) / 1000;
  log.firstFrame = await page.evaluate(() => window.orvik && window.orvik.shownAt);
  return { page, log };
}

const status = (page) => page.evaluate(() => window.orvik.status());

async function canvasOrigin(page) {
  return page.evaluate(() => {
    const box = document.querySelector('#screen canvas').getBoundingClientRect();
    return [box.left, box.top];
  });
}

// The screen point of a point of the form's status ("start", or a form position).
async function onScreen(page, point) {
  const [left, top] = await canvasOrigin(page);
  return [left + point[0], top + point[1]];
}

// The form's picture as the page shows it now.
async function formPicture(page) {
  const { form } = await status(page);
  const [left, top] = await canvasOrigin(page);
  const shot = await page.screenshot({
    clip: { x: left + form[0], y: top + form[1], width: form[2], height: form[3] },
    captureBeyondViewport: false,
  });
  return PNG.sync.read(Buffer.from(shot));
}

function differences(a, b) {
  if (a.width !== b.width || a.height !== b.height)
    return { sizes: `${a.width}x${a.height} against ${b.width}x${b.height}`, pixels: [] };
  const pixels = [];
  for (let y = 0; y < a.height; ++y) {
    for (let x = 0; x < a.width; ++x) {
      const k = (y * a.width + x) * 4;
      if (a.data[k] !== b.data[k] || a.data[k + 1] !== b.data[k + 1] || a.data[k + 2] !== b.data[k + 2])
        pixels.push({ x, y, page: [a.data[k], a.data[k + 1], a.data[k + 2]], desktop: [b.data[k], b.data[k + 1], b.data[k + 2]] });
    }
  }
  return { pixels };
}

function redPixels(picture) {
  let count = 0;
  for (let k = 0; k < picture.data.length; k += 4)
    if (picture.data[k] === 255 && picture.data[k + 1] === 0 && picture.data[k + 2] === 0) ++count;
  return count;
}

async function click(page, point, options = {}) {
  const [x, y] = await onScreen(page, point);
  await page.mouse.click(x, y, options);
}

// Plays the whole demonstration from the start click: until its run ends, or for
// the run that never ends, paused after its first ticks and then stepped tick by
// tick until the moment taken as its end, as the recorder stops there.
async function playWhole(page, program) {
  const start = (await status(page)).start;
  await click(page, start);
  // The pointer leaves the window, as none hovers over the recorder's: a button
  // under it is drawn lit.
  await page.mouse.move(1, 1);
  if (program === 'orbites') {
    await page.waitForFunction(() => window.orvik.status().paused === false
      && !window.orvik.status().state.startsWith('TransferPhase 0.0000'), { timeout: 10000 }).catch(() => {});
    await sleep(600);
    await click(page, start);
    await page.mouse.move(1, 1);
    await page.waitForFunction(() => window.orvik.status().paused, { timeout: 10000 });
    await page.evaluate(() => {
      for (let k = 0; k < 2000 && !window.orvik.status().complete; ++k) window.orvik.command('step');
    });
  }
  await page.waitForFunction(() => window.orvik.status().complete, { timeout: 120000, polling: 50 });
}

// The form's picture once the run has ended: the same as `reference` as soon as
// what the last tick drew has reached the screen, else, after a generous wait,
// the picture as it stays.
async function finalPicture(page, reference) {
  let picture = await formPicture(page);
  for (const until = Date.now() + 10000; Date.now() < until; picture = await formPicture(page)) {
    const diff = differences(picture, reference);
    if (!diff.sizes && diff.pixels.length === 0) break;
    await sleep(200);
  }
  return picture;
}

// The processor time, in seconds, of the browser and every process it started.
function browserSeconds() {
  const root = String(browser.process().pid);
  const parent = {};
  const ticks = {};
  for (const pid of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parent[pid] = fields[1];
      ticks[pid] = Number(fields[11]) + Number(fields[12]);
    } catch {
      // A process that ended meanwhile.
    }
  }
  let total = 0;
  for (const pid of Object.keys(ticks)) {
    let up = pid;
    while (up && up !== '0' && up !== root) up = parent[up];
    if (up === root) total += ticks[pid];
  }
  return total / 100;
}

const fileUrl = (name) => pathToFileURL(path.join(siteDir, name)).href;

try {
  for (const program of programs) {
    const reference = PNG.sync.read(fs.readFileSync(path.join(referenceDir, `${program}.png`)));

    // The page on a web server.
    {
      const { page, log } = await open(`${serverUrl}/${program}.html?zoom=1`);
      const shown = await status(page);
      check(`${program}: the served page shows the program`, shown.ready && shown.scale === 1,
        JSON.stringify(shown.form));
      check(`${program}: its title is the window's caption`, (await page.title()) === captions.fr[program],
        await page.title());
      check(`${program}: the window has its own size at ?zoom=1`,
        shown.form[2] === reference.width && shown.form[3] === reference.height,
        `${shown.form[2]}x${shown.form[3]}`);
      const wasm = log.responses.find((response) => response.url().endsWith('.wasm'));
      check(`${program}: the server sends the WebAssembly as application/wasm`,
        wasm && wasm.headers()['content-type'] === 'application/wasm');
      const before = (await status(page)).state;
      await click(page, shown.start);
      await page.waitForFunction((state) => window.orvik.status().state !== state, { timeout: 10000 }, before)
        .catch(() => {});
      check(`${program}: a click starts it`, (await status(page)).state !== before, before);
      check(`${program}: no error in the console`, log.errors.length === 0, log.errors.join(' | '));
      await page.close();
    }

    // A tap on a touch screen.
    if (everything) {
      const { page } = await open(`${serverUrl}/${program}.html`, { touch: true, width: 412, height: 915 });
      const shown = await status(page);
      check(`${program}: on a phone in portrait the window fits the page's width`,
        shown.form[2] <= 412 && shown.form[2] >= 400, JSON.stringify(shown.form));
      const [x, y] = await onScreen(page, shown.start);
      await page.touchscreen.tap(x, y);
      await sleep(1200);
      check(`${program}: a tap starts it`, (await status(page)).state !== shown.state, shown.state);
      await page.close();
    }

    // The single file, from the disk, with no network.
    {
      const { page, log } = await open(`${fileUrl(`${program}-hors-ligne.html`)}?zoom=1&speed=fast`, { offline: true });
      const shown = await status(page);
      figures[program] = { firstFrameMs: Math.round(log.firstFrame), loadSeconds: log.loadSeconds };
      check(`${program}: the single file opens with no network`, shown.ready && log.refused.length === 0,
        log.refused.join(' '));
      check(`${program}: the single file starts at the fast pace asked for`, shown.pace === 'fast', shown.pace);
      await playWhole(page, program);
      const picture = await finalPicture(page, reference);
      const diff = differences(picture, reference);
      const listed = diff.sizes || diff.pixels.slice(0, 12).map((p) => `(${p.x},${p.y}) page ${p.page} desktop ${p.desktop}`).join('; ');
      check(`${program}: the complete run ends on the desktop recorder's picture`,
        !diff.sizes && diff.pixels.length === 0, `${diff.pixels.length} pixels differ: ${listed}`);
      if (diff.pixels.length)
        fs.writeFileSync(path.join(downloadDir, `${program}-page.png`), PNG.sync.write(picture));
      check(`${program}: no error in the single file's console`, log.errors.length === 0, log.errors.join(' | '));
      await page.close();
    }

    // English: asked for in the address, or preferred by the browser.
    for (const [address, languages] of everything ? [['?lang=en', 'fr-FR,fr'], ['', 'de-DE,de,en-GB,en']] : []) {
      const { page } = await open(`${serverUrl}/${program}.html${address}`, { languages });
      check(`${program}: ${address || 'a browser that prefers German, then English,'} gives the English caption`,
        (await page.title()) === captions.en[program], await page.title());
      await page.close();
    }
  }

  // Firefox has run what it runs; what follows is Chromium's alone.
  if (!everything) {
    await browser.close();
    console.log('FIGURES ' + JSON.stringify(figures));
    console.log(`${passed} passed, ${failed} failed`);
    process.exit(failed === 0 ? 0 : 1);
  }

  // The processor share while animating, over 4 seconds from the start click, of
  // the browser's processes together (its page, its compositor, its WebGL drawn in
  // software), and of the same page shown idle.
  for (const program of programs) {
    const { page } = await open(`${serverUrl}/${program}.html`);
    await sleep(1000);
    const idleFrom = browserSeconds();
    await sleep(4000);
    const idle = (browserSeconds() - idleFrom) / 4;
    await click(page, (await status(page)).start);
    const from = browserSeconds();
    await sleep(4000);
    const busy = (browserSeconds() - from) / 4;
    figures[program].processorShare = `${(busy * 100).toFixed(1)} % (idle ${(idle * 100).toFixed(1)} %)`;
    await page.close();
  }

  // The window fills the browser's window at the largest scale that fits, and
  // follows it when it changes size.
  {
    const { page } = await open(`${serverUrl}/orbites.html`, { width: 1280, height: 800 });
    const large = await status(page);
    await page.setViewport({ width: 700, height: 500, deviceScaleFactor: 1 });
    await page.waitForFunction((scale) => window.orvik.status().scale < scale, { timeout: 5000 }, large.scale).catch(() => {});
    const small = await status(page);
    check('orbites: shown at the largest scale that fits, following the page\'s size',
      large.scale > 2 && small.scale < large.scale && small.form[3] <= 500, `${large.scale} then ${small.scale}`);
    await page.close();
  }

  // The pace keys and buttons, a step while paused, the help, a download.
  {
    const { page } = await open(`${serverUrl}/orbites.html?zoom=1`);
    const paces = [];
    for (const key of ['+', '-', '-', 'F8', 'F7']) {
      await page.keyboard.press(key);
      await sleep(100);
      paces.push((await status(page)).pace);
    }
    check('orbites: - + F7 F8 change the pace', paces.join(' ') === 'fast normal slow normal slow', paces.join(' '));
    await page.click('#bar button[data-command="faster"]');
    await page.click('#bar button[data-command="faster"]');
    check('orbites: the bar\'s button changes the pace', (await status(page)).pace === 'fast');

    const start = (await status(page)).start;
    await click(page, start);
    await sleep(700);
    await click(page, start);
    await page.waitForFunction(() => window.orvik.status().paused, { timeout: 5000 }).catch(() => {});
    const paused = (await status(page)).state;
    await page.keyboard.press('PageDown');
    await sleep(100);
    const stepped = (await status(page)).state;
    await page.keyboard.press('ArrowRight');
    await sleep(100);
    const again = (await status(page)).state;
    await page.click('#bar button[data-command="step"]');
    await sleep(100);
    const byButton = (await status(page)).state;
    check('orbites: Page Down, the Right arrow and the bar step a paused run',
      new Set([paused, stepped, again, byButton]).size === 4, [paused, stepped, again, byButton].join(' / '));
    await sleep(400);
    check('orbites: a step leaves the run paused', (await status(page)).state === byButton);

    // The clipboard takes a picture where the page may write to it (a secure page:
    // https, 127.0.0.1 or a file).
    await page.keyboard.down('Control');
    await page.keyboard.press('c');
    await page.keyboard.up('Control');
    await sleep(500);
    const copied = await page.evaluate(async () => {
      const items = await navigator.clipboard.read();
      if (!items.length || !items[0].types.includes('image/png')) return null;
      const bitmap = await createImageBitmap(await items[0].getType('image/png'));
      return [bitmap.width, bitmap.height];
    }).catch((error) => String(error));
    check('orbites: Ctrl+C copies the window\'s picture', JSON.stringify(copied) === '[355,336]', JSON.stringify(copied));

    const cdp = await browser.target().createCDPSession();
    fs.mkdirSync(downloadDir, { recursive: true });
    for (const name of fs.readdirSync(downloadDir)) if (name.startsWith('orbites-2')) fs.unlinkSync(path.join(downloadDir, name));
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloadDir });
    await page.keyboard.down('Control');
    await page.keyboard.press('s');
    await page.keyboard.up('Control');
    let saved = [];
    for (let k = 0; k < 50 && saved.length === 0; ++k) {
      await sleep(100);
      saved = fs.readdirSync(downloadDir).filter((name) => /^orbites-\d{4}-\d\d-\d\d-\d{6}\.png$/.test(name));
    }
    const picture = saved.length ? PNG.sync.read(fs.readFileSync(path.join(downloadDir, saved[0]))) : null;
    check('orbites: Ctrl+S downloads the window\'s picture as PNG', picture && picture.width === 355 && picture.height === 336,
      saved.join(' '));

    // The help opens over the window; it then has the keys, as on a desktop.
    await page.keyboard.press('F1');
    await sleep(300);
    check('orbites: F1 shows the help', (await status(page)).help === true);
    await page.close();
  }

  // A held button shows orbites' explanation, with the mouse and with a finger.
  for (const touch of [false, true]) {
    const { page } = await open(`${serverUrl}/orbites.html?zoom=1`, { touch });
    const before = await formPicture(page);
    const [x, y] = await onScreen(page, (await status(page)).start);
    if (touch) {
      await page.touchscreen.touchStart(x, y);
    } else {
      await page.mouse.move(x, y);
      await page.mouse.down();
    }
    await sleep(800);
    const held = await formPicture(page);
    if (touch) await page.touchscreen.touchEnd(); else await page.mouse.up();
    check(`orbites: a held ${touch ? 'finger' : 'button'} shows the explanation`,
      differences(held, before).pixels.length > 50, `${differences(held, before).pixels.length} pixels changed`);
    await page.close();
  }

  // A double click clears spectrographe's trace, with the mouse and with two taps.
  for (const touch of [false, true]) {
    const { page } = await open(`${serverUrl}/spectrographe.html?zoom=1&speed=slow`, { touch });
    const start = (await status(page)).start;
    const [x, y] = await onScreen(page, start);
    if (touch) await page.touchscreen.tap(x, y); else await click(page, start);
    await page.waitForFunction(() => window.orvik.status().complete, { timeout: 30000 }).catch(() => {});
    await sleep(300);
    const drawn = redPixels(await formPicture(page));
    if (touch) {
      await page.touchscreen.tap(x, y);
      await sleep(80);
      await page.touchscreen.tap(x, y);
    } else {
      await click(page, start, { clickCount: 1 });
      await click(page, start, { clickCount: 2 });
    }
    const cleared = redPixels(await formPicture(page));
    check(`spectrographe: a double ${touch ? 'tap' : 'click'} clears the trace`, drawn > 300 && cleared < drawn / 2,
      `${drawn} red pixels, then ${cleared}`);
    await page.close();
  }

  // Accessibility, as RGAA asks (WCAG 2.1 AA): axe-core finds no violation of
  // serious or critical impact on the suite's page and on each program's page,
  // in both languages.
  async function axeViolations(page) {
    await page.evaluate(axe.source);
    const result = await page.evaluate(() => window.axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'] },
    }));
    return result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  }
  for (const language of ['fr', 'en']) {
    for (const name of ['index', ...programs]) {
      const address = name === 'index' ? `${serverUrl}/index.html?lang=${language}` : `${serverUrl}/${name}.html?lang=${language}`;
      let page;
      if (name === 'index') {
        page = await browser.newPage();
        await page.goto(address);
      } else {
        ({ page } = await open(address));
      }
      const violations = await axeViolations(page);
      check(`${name} (${language}): axe finds no serious or critical violation`, violations.length === 0,
        violations.join(' | '));
      await page.close();
    }
  }

  // On a phone: the help opens and closes by taps alone (the Help button again, a
  // tap outside it), and a tap outside it does not also start the program; the
  // next tap does.
  {
    const { page, log } = await open(`${serverUrl}/orbites.html`, { touch: true, width: 412, height: 915 });
    const tapButton = async (name) => {
      const box = await (await page.$(`#bar button[data-command="${name}"]`)).boundingBox();
      await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
      await sleep(300);
    };
    await tapButton('help');
    let shown = await status(page);
    const area = shown.helpArea || [0, 0, 0, 0];
    check('phone: Help shows the help, whole on the page',
      shown.help === true && area[0] >= 0 && area[0] + area[2] <= 412 && area[1] >= 0 && area[1] + area[3] <= 915,
      JSON.stringify(area));
    await tapButton('help');
    check('phone: Help again closes it', (await status(page)).help === false);
    await tapButton('help');
    const [left, top] = await canvasOrigin(page);
    const screenHeight = await page.evaluate(() => document.querySelector('#screen canvas').getBoundingClientRect().height);
    // Beside the help, on the window: below it where the window goes on below it, else above.
    const below = area[1] + area[3] + 20;
    const outside = below < screenHeight - 5 ? [area[0] + area[2] / 2, below] : [area[0] + area[2] / 2, Math.max(5, area[1] - 20)];
    await page.touchscreen.tap(left + outside[0], top + outside[1]);
    await sleep(500);
    shown = await status(page);
    check('phone: a tap outside the help closes it, and starts nothing', shown.help === false && !shown.running,
      JSON.stringify([shown.help, shown.running, outside]));
    const [x, y] = await onScreen(page, shown.start);
    await page.touchscreen.tap(x, y);
    await page.waitForFunction(() => window.orvik.status().running, { timeout: 10000 }).catch(() => {});
    check('phone: the next tap starts the program', (await status(page)).running === true);
    check('phone: no error in the console', log.errors.length === 0, log.errors.join(' | '));
    await page.close();
  }

  // A phone turned with the help open: the help stays, whole on the turned page.
  {
    const { page, log } = await open(`${serverUrl}/cyclotron.html`, { touch: true, width: 412, height: 915 });
    const box = await (await page.$('#bar button[data-command="help"]')).boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    await page.waitForFunction(() => window.orvik.status().help === true, { timeout: 10000 }).catch(() => {});
    const upright = await status(page);
    await page.setViewport({ width: 915, height: 412, deviceScaleFactor: 1, hasTouch: true });
    await page.waitForFunction((scale) => window.orvik.status().scale !== scale, { timeout: 10000 }, upright.scale).catch(() => {});
    const screenSize = async () => page.evaluate(() => {
      const canvas = document.querySelector('#screen canvas').getBoundingClientRect();
      return [canvas.width, canvas.height];
    });
    const [width, height] = await screenSize();
    const inside = (area) => area && area[0] >= 0 && area[1] >= 0 && area[0] + area[2] <= width && area[1] + area[3] <= height;
    await page.waitForFunction((w, h) => {
      const area = window.orvik.status().helpArea;
      return area && area[0] >= 0 && area[1] >= 0 && area[0] + area[2] <= w && area[1] + area[3] <= h;
    }, { timeout: 10000 }, width, height).catch(() => {});
    const turned = await status(page);
    check('phone turned with the help open: the help stays, whole on the turned page',
      turned.help === true && inside(turned.helpArea) && turned.scale !== upright.scale,
      JSON.stringify([turned.help, turned.helpArea, width, height]));
    check('phone turned with the help open: no error in the console', log.errors.length === 0, log.errors.join(' | '));
    await page.close();
  }

  // A phone turned: the finished trace is kept, redrawn at the new scale.
  for (const program of ['globerond', 'spectrographe']) {
    const { page } = await open(`${serverUrl}/${program}.html?speed=fast`, { touch: true, width: 412, height: 915 });
    const [x, y] = await onScreen(page, (await status(page)).start);
    await page.touchscreen.tap(x, y);
    await page.waitForFunction(() => window.orvik.status().complete, { timeout: 60000 }).catch(() => {});
    await sleep(300);
    const before = await status(page);
    const upright = redPixels(await formPicture(page));
    await page.setViewport({ width: 915, height: 412, deviceScaleFactor: 1, hasTouch: true });
    await page.waitForFunction((scale) => window.orvik.status().scale !== scale, { timeout: 10000 }, before.scale).catch(() => {});
    await sleep(500);
    const after = await status(page);
    const turned = redPixels(await formPicture(page));
    const expected = upright * (after.scale / before.scale) ** 2;
    check(`${program}: a phone turned keeps the trace, at the new scale`,
      after.scale !== before.scale && upright > 100 && turned > expected * 0.5 && turned < expected * 1.5,
      `${upright} red pixels at scale ${before.scale.toFixed(2)}, ${turned} at ${after.scale.toFixed(2)}`);
    await page.close();
  }

  // The keyboard alone: Tab reaches the window, which shows where the focus is;
  // Enter or Space starts each program; a live line says where the run stands.
  for (const program of programs) {
    const { page, log } = await open(`${serverUrl}/${program}.html?speed=fast`);
    // As a keyboard user arrives from the top of the page: the next Tab goes to the
    // first thing after the heading.
    await page.evaluate(() => {
      const heading = document.getElementById('heading');
      heading.tabIndex = -1;
      heading.focus();
      heading.removeAttribute('tabindex');
    });
    await page.keyboard.press('Tab');
    const focused = await page.evaluate(() => {
      const target = document.activeElement;
      const style = getComputedStyle(target);
      return { canvas: target.matches('#screen canvas'), outline: style.outlineStyle, width: style.outlineWidth,
        label: target.getAttribute('aria-label') || '' };
    });
    check(`${program}: Tab puts the focus on the window, and it shows`,
      focused.canvas && focused.outline !== 'none' && parseFloat(focused.width) >= 2, JSON.stringify(focused));
    check(`${program}: the window has a text alternative in the page's language`,
      focused.label.startsWith(await page.title()) && focused.label.length > 40, focused.label);
    const key = program === 'orbites' ? ' ' : 'Enter';
    await page.keyboard.press(key);
    await page.waitForFunction(() => window.orvik.status().running, { timeout: 10000 }).catch(() => {});
    check(`${program}: ${key === ' ' ? 'Space' : 'Enter'} on the window starts it`, (await status(page)).running === true);
    await page.waitForFunction(() => /En cours/.test(document.getElementById('live').textContent), { timeout: 10000 }).catch(() => {});
    const said = await page.$eval('#live', (element) => [element.textContent, element.getAttribute('aria-live')]);
    check(`${program}: the live line says that it runs, politely`, said[0].startsWith('En cours') && said[1] === 'polite', said[0]);
    if (program !== 'orbites') {
      await page.waitForFunction(() => /^Terminé/.test(document.getElementById('live').textContent), { timeout: 60000 }).catch(() => {});
      check(`${program}: the live line says when the run is over`,
        (await page.$eval('#live', (element) => element.textContent)).startsWith('Terminé'),
        await page.$eval('#live', (element) => element.textContent));
    }
    check(`${program}: no error in the console of a keyboard run`, log.errors.length === 0, log.errors.join(' | '));
    await page.close();
  }

  // The bar from the keyboard: a button pressed with Enter keeps the focus, and
  // the classroom keys still act on the program, with the browser's own action
  // (help, full screen, "Save page as", scrolling) prevented.
  {
    const { page } = await open(`${serverUrl}/cyclotron.html`);
    await page.focus('#bar button[data-command="faster"]');
    await page.keyboard.press('Enter');
    const after = await page.evaluate(() => document.activeElement.dataset.command || document.activeElement.tagName);
    check('cyclotron: a bar button pressed with Enter keeps the focus', after === 'faster', after);
    check('cyclotron: ... and acts', (await status(page)).pace === 'fast');
    await page.evaluate(() => {
      window.prevented = [];
      // Control alone, pressed before the s of Ctrl+S, has no action of its own.
      window.addEventListener('keydown', (event) => {
        if (event.key !== 'Control') window.prevented.push(`${event.key}:${event.defaultPrevented}`);
      });
    });
    for (const key of ['-', 'F7', '+', 'F8', 'PageDown', 'ArrowRight', 'F1']) await page.keyboard.press(key);
    await page.keyboard.down('Control');
    await page.keyboard.press('s');
    await page.keyboard.up('Control');
    const prevented = await page.evaluate(() => window.prevented);
    check('cyclotron: the classroom keys have their default action prevented on the bar',
      prevented.length === 8 && prevented.every((entry) => entry.endsWith(':true')), prevented.join(' '));
    const shown = await status(page);
    check('cyclotron: the pace keys act from the bar', shown.pace === 'fast', shown.pace);
    check('cyclotron: F1 acts from the bar', shown.help === true);
    await page.close();
  }

  // The model: ?model opens it, the bar's Model button and M go to the demonstration
  // and back, an address's values configure it, a wrong one is said in the page's
  // words, a name it does not know is passed over; the live line reads its quantities.
  for (const program of programs) {
    const { page, log } = await open(`${serverUrl}/${program}.html?model`);
    await page.waitForFunction(() => window.orvik.status().model === true, { timeout: 10000 }).catch(() => {});
    let shown = await status(page);
    check(`${program}: ?model opens the model`, shown.model === true && shown.hasModel === true, JSON.stringify(shown.model));
    const button = await page.$('#bar button[data-command="model"]');
    const visible = button && await button.evaluate((element) => !element.hidden && element.textContent === 'Modèle');
    check(`${program}: the bar has its Model button`, visible === true);
    await button.click();
    await page.waitForFunction(() => window.orvik.status().model === false, { timeout: 10000 }).catch(() => {});
    check(`${program}: the Model button goes back to the demonstration`, (await status(page)).model === false);
    await page.focus('#bar button[data-command="model"]');
    await page.keyboard.press('m');
    await page.waitForFunction(() => window.orvik.status().model === true, { timeout: 10000 }).catch(() => {});
    shown = await status(page);
    check(`${program}: M from the bar opens the model again`, shown.model === true);
    await page.waitForFunction(() => /=/.test(document.getElementById('live').textContent), { timeout: 12000 }).catch(() => {});
    const said = await page.$eval('#live', (element) => element.textContent);
    check(`${program}: the live line reads the model's quantities`, /=/.test(said), said.slice(0, 160));
    check(`${program}: no error in the console of the model`, log.errors.length === 0, log.errors.join(' | '));
    await page.close();
  }
  {
    const { page, log } = await open(`${serverUrl}/cyclotron.html?model&B=1.5T&R=50cm&particle=deuteron&fbclid=x1`);
    await page.waitForFunction(() => window.orvik.status().model === true, { timeout: 10000 }).catch(() => {});
    await sleep(300);
    const { quantities } = await status(page);
    check('cyclotron ?model&B=1.5T&R=50cm&particle=deuteron: the model takes the address\'s values',
      quantities && Number(quantities.B) === 1.5 && Number(quantities.R) === 0.5 && quantities.particle === 'deuteron',
      JSON.stringify(quantities));
    check('... and passes over a name it has no quantity of, said in the console',
      log.info.some((line) => /fbclid/.test(line)) && log.errors.length === 0, log.info.join(' | '));
    await page.close();
  }
  {
    const { page, log } = await open(`${serverUrl}/cyclotron.html?model&B=9T`);
    await page.waitForFunction(() => document.documentElement.dataset.state === 'failed', { timeout: 10000 }).catch(() => {});
    const [state, message, link] = await page.evaluate(() => [document.documentElement.dataset.state,
      document.getElementById('message').textContent, (document.querySelector('#message a') || {}).href || '']);
    check('cyclotron ?model&B=9T: the wrong value is said in the page\'s words, with a link to the plain page',
      state === 'failed' && /B = « 9T »/.test(message) && link.endsWith('/cyclotron.html'), `${state} ${message} ${link}`);
    check('... with no error in the console', log.errors.length === 0, log.errors.join(' | '));
    await page.close();
  }

  // Addresses that the world adds, in either case, with region tags and empty
  // values: the program starts; a value that is really wrong is said in the
  // page's words, with a link to the plain page.
  const addresses = [
    ['?fbclid=IwAR0abc', 'fr', true],
    ['?utm_source=ent&utm_medium=email', 'fr', true],
    ['?ZOOM=2', 'fr', true],
    ['?lang=en-GB', 'en', true],
    ['?lang=', 'fr', true],
    ['?speed=&zoom=2', 'fr', true],
    ['?lang=EN&Speed=SLOW', 'en', true],
    ['?zoom=9', 'fr', false],
    ['?speed=warp&lang=en', 'en', false],
  ];
  for (const [address, language, starts] of addresses) {
    const { page, log } = await open(`${serverUrl}/orbites.html${address}`);
    const seen = await page.evaluate(() => ({
      state: document.documentElement.dataset.state, lang: document.documentElement.lang,
      title: document.title, bar: document.querySelector('#bar button[data-command="help"]').textContent,
      message: document.getElementById('message').textContent,
      link: (document.querySelector('#message a') || {}).href || '',
    }));
    const english = language === 'en';
    check(`orbites${address}: the page speaks ${language}`, seen.lang === language
      && seen.bar === (english ? 'Help' : 'Aide')
      && (starts ? seen.title === captions[language].orbites : seen.title === (english ? 'Geostationary orbit insertion' : 'Mise en orbite géostationnaire')),
    JSON.stringify(seen));
    if (starts) {
      check(`orbites${address}: the program starts`, seen.state === 'running', JSON.stringify(seen));
    } else {
      check(`orbites${address}: the wrong value is said in the page's words, with a link to the plain page`,
        seen.state === 'failed' && !seen.message.includes('--') && seen.link.endsWith('/orbites.html'), JSON.stringify(seen));
    }
    check(`orbites${address}: no error in the console`, log.errors.length === 0, log.errors.join(' | '));
    await page.close();
  }

  // A page that cannot start says why, in its language: a file missing beside the
  // served page, the served page opened from a disk, no JavaScript.
  for (const missing of ['orbites.wasm', 'orbites.js']) {
    const page = await browser.newPage();
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      if (request.url().split('?')[0].endsWith('/' + missing)) request.respond({ status: 404, body: '' });
      else request.continue();
    });
    await page.goto(`${serverUrl}/orbites.html`);
    await page.waitForFunction(() => document.documentElement.dataset.state === 'failed', { timeout: 20000 }).catch(() => {});
    const message = await page.$eval('#message', (element) => element.textContent);
    check(`orbites without ${missing}: the page names the missing file`, message.includes(missing), message);
    await page.close();
  }
  {
    const page = await browser.newPage();
    await page.goto(fileUrl('orbites.html'));
    await page.waitForFunction(() => document.documentElement.dataset.state === 'failed', { timeout: 20000 }).catch(() => {});
    const link = await page.$eval('#message a', (anchor) => anchor.getAttribute('href')).catch(() => '');
    check('orbites.html opened from a disk points to the single file', link === 'orbites-hors-ligne.html', link);
    await page.close();
  }
  {
    const page = await browser.newPage();
    await page.setJavaScriptEnabled(false);
    await page.goto(`${serverUrl}/orbites.html`);
    const text = await page.evaluate(() => document.body.innerText);
    check('orbites without JavaScript says that it is needed', /JavaScript/.test(text), text.slice(0, 120));
    await page.close();
  }

  // The state is asked for before the program has loaded: no exception.
  {
    const page = await browser.newPage();
    await page.goto(`${serverUrl}/orbites.html`, { waitUntil: 'domcontentloaded' });
    const early = await page.evaluate(() => { try { return window.orvik.status(); } catch (error) { return String(error); } });
    check('orvik.status() answers before the program has loaded', typeof early === 'object' && early.ready === false
      || (typeof early === 'object' && early.ready === true), JSON.stringify(early));
    await page.close();
  }

  // The suite's page opened from a disk offers the single files.
  {
    const page = await browser.newPage();
    await page.goto(fileUrl('index.html'));
    const links = await page.$$eval('a.open', (anchors) => anchors.map((a) => a.getAttribute('href')));
    check('index from a disk: each animation opens as its single file',
      links.length === 4 && links.every((href) => href.endsWith('-hors-ligne.html')), JSON.stringify(links));
    await page.close();
  }

  // The suite's page.
  for (const [language, title] of [['fr', 'Mise en orbite géostationnaire'], ['en', 'Geostationary orbit insertion']]) {
    const page = await browser.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setUserAgentOverride', { userAgent: await browser.userAgent(),
      acceptLanguage: language === 'en' ? 'en-GB,en' : 'fr-FR,fr' });
    await page.goto(`${serverUrl}/index.html`);
    const links = await page.$$eval('a.open', (anchors) => anchors.map((a) => [a.textContent, a.getAttribute('href')]));
    check(`index (${language}): the four programs, each with its page`, links.length === 4
      && links.some(([text, href]) => text === title && href.startsWith('orbites.html')), JSON.stringify(links));
    await page.close();
  }
} finally {
  await browser.close();
}

// A browser that cannot draw with WebGL (a blocked graphics driver) is told so.
{
  const bare = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox', '--disable-3d-apis'],
  });
  try {
    for (const language of ['fr', 'en']) {
      const page = await bare.newPage();
      await page.goto(`${serverUrl}/orbites.html?lang=${language}`);
      await page.waitForFunction(() => document.documentElement.dataset.state !== 'loading', { timeout: 20000 }).catch(() => {});
      const seen = await page.evaluate(() => [document.documentElement.dataset.state, document.getElementById('message').textContent]);
      check(`without WebGL (${language}): the page says so and fails`, seen[0] === 'failed' && /WebGL/.test(seen[1])
        && (language === 'en') === /browser/.test(seen[1]), JSON.stringify(seen));
      await page.close();
    }
  } finally {
    await bare.close();
  }
}

console.log('FIGURES ' + JSON.stringify(figures));
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
