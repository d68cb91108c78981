// The processor that the suite's pages cost in a headless Chromium, each program's
// page beside a plain canvas page that draws the same figures at the same rate
// (plain.html), in one run of one browser:
//
//   node bench.mjs SERVER_URL [SECONDS] [ROUNDS]
//
// SERVER_URL serves the web build folder: site/<program>.html and bench/plain.html.
// Each page is opened alone, at 1024x768 without the bar, and measured three times
// for SECONDS each (5 unless told): idle before the start, animating from the start
// click (a run that ends is started again at once, as a user would), and idle after
// the run (orbites, whose run never ends, paused by a click). A measure is the
// processor time that Chromium's renderer and GPU processes took over the wall
// time, from the browser's own count (SystemInfo.getProcessInfo), in per cent of one
// core. With ROUNDS above 1 each figure is the median of the rounds. It prints
// tables in Markdown; it does not judge the figures.
import puppeteer from 'puppeteer-core';

const [serverUrl, secondsArg, roundsArg] = process.argv.slice(2);
const seconds = Number(secondsArg || 5);
const rounds = Number(roundsArg || 1);
const programs = ['globerond', 'orbites', 'spectrographe', 'cyclotron'];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  // As the tests run it: WebGL drawn in software by SwiftShader.
  args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'],
});
const system = await browser.target().createCDPSession();

async function processTimes() {
  const { processInfo } = await system.send('SystemInfo.getProcessInfo');
  return processInfo;
}

// Runs `during` and returns the renderer's and the GPU process's processor time over
// its wall time, in per cent of a core.
async function measure(during) {
  const before = await processTimes();
  const started = performance.now();
  await during();
  const after = await processTimes();
  const wall = (performance.now() - started) / 1000;
  const share = { renderer: 0, gpu: 0 };
  for (const process of after) {
    const earlier = before.find((p) => p.id === process.id);
    const spent = process.cpuTime - (earlier ? earlier.cpuTime : 0);
    if (process.type === 'renderer') share.renderer += spent;
    else if (process.type === 'GPU') share.gpu += spent;
  }
  share.renderer = 100 * share.renderer / wall;
  share.gpu = 100 * share.gpu / wall;
  share.total = share.renderer + share.gpu;
  return share;
}

async function open(url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 768, deviceScaleFactor: 1 });
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.state === 'running'
    && window.orvik && window.orvik.status().ready, { timeout: 60000, polling: 200 });
  return page;
}

const status = (page) => page.evaluate(() => window.orvik.status());

async function clickStart(page) {
  const { start } = await status(page);
  const [left, top] = await page.evaluate(() => {
    const box = document.querySelector('#screen canvas, canvas#screen').getBoundingClientRect();
    return [box.left, box.top];
  });
  await page.mouse.click(left + start[0], top + start[1]);
}

// Waits, looking every 100 ms, until `seconds` have passed; a run that has ended
// meanwhile is started again.
async function animate(page) {
  const end = performance.now() + seconds * 1000;
  while (performance.now() < end) {
    await sleep(Math.min(100, Math.max(0, end - performance.now())));
    if (performance.now() < end && (await status(page)).complete) await clickStart(page);
  }
}

// One page measured idle, animating and idle again.
async function measurePage(url, endless) {
  const page = await open(url);
  await sleep(1000);
  const form = (await status(page)).form;
  const scale = (await status(page)).scale;
  const before = await measure(() => sleep(seconds * 1000));
  await clickStart(page);
  const animating = await measure(() => animate(page));
  if (endless) {
    await clickStart(page);
  } else {
    await page.waitForFunction(() => window.orvik.status().complete, { timeout: 60000, polling: 100 });
  }
  await sleep(1000);
  const after = await measure(() => sleep(seconds * 1000));
  await page.close();
  return { before, animating, after, form, scale };
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

const results = {};
for (let round = 0; round < rounds; ++round) {
  {
    const page = await browser.newPage();
    await page.goto('about:blank');
    await sleep(1000);
    const blank = await measure(() => sleep(seconds * 1000));
    await page.close();
    (results.blank ??= []).push(blank);
  }
  for (const program of programs) {
    const endless = program === 'orbites';
    const shown = await measurePage(`${serverUrl}/site/${program}.html?bare&lang=fr`, endless);
    const peerUrl = `${serverUrl}/bench/plain.html?program=${program}`
      + `&form=${shown.form.join(',')}&scale=${shown.scale}`;
    const plain = await measurePage(peerUrl, endless);
    (results[program] ??= []).push({ shown, plain });
    console.error(`round ${round + 1}: ${program} done`);
  }
}

const pick = (list, get) => median(list.map(get));
const f = (value) => value.toFixed(1);
console.log(`Renderer + GPU processes, per cent of one core; ${seconds} s per measure, `
  + `${rounds} round${rounds > 1 ? 's (medians)' : ''}; ` + `blank page: ${f(pick(results.blank, (s) => s.total))} %.`);
console.log('');
console.log('| Program | Animating: page | Plain canvas | Ratio | Idle before the start: page | Plain | Idle after the run: page | Plain |');
console.log('|---|---|---|---|---|---|---|---|');
for (const program of programs) {
  const list = results[program];
  const shownAnimating = pick(list, (r) => r.shown.animating.total);
  const plainAnimating = pick(list, (r) => r.plain.animating.total);
  console.log(`| \`${program}\` | ${f(shownAnimating)} | ${f(plainAnimating)} | `
    + `${(shownAnimating / plainAnimating).toFixed(2)} | ${f(pick(list, (r) => r.shown.before.total))} | `
    + `${f(pick(list, (r) => r.plain.before.total))} | ${f(pick(list, (r) => r.shown.after.total))} | `
    + `${f(pick(list, (r) => r.plain.after.total))} |`);
}
console.log('');
console.log('The same, split: renderer / GPU process.');
console.log('');
console.log('| Program | Animating: page | Plain canvas | Idle before: page | Idle after: page |');
console.log('|---|---|---|---|---|');
for (const program of programs) {
  const list = results[program];
  const split = (get) => `${f(pick(list, (r) => get(r).renderer))} / ${f(pick(list, (r) => get(r).gpu))}`;
  console.log(`| \`${program}\` | ${split((r) => r.shown.animating)} | ${split((r) => r.plain.animating)} | `
    + `${split((r) => r.shown.before)} | ${split((r) => r.shown.after)} |`);
}
await browser.close();
