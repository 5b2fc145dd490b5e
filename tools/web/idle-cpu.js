// The CPU the game costs in the browser against the desktop window of the same pixel size, in
// each state of a game: headless chromium on the page (every process of the browser counted,
// and shown by kind: the GPU process, which composites in software here, the renderer, which
// runs the game) and the desktop game under Xvfb (the game and the X server counted). Both run
// at once and are sampled over the same seconds, so the machine's other load weighs on both;
// the median of the runs is printed.
//
//   node idle-cpu.js [STATE...] [--runs N] [--seconds N] [--bubble-site DIR] [--egg-site DIR]
//                    [--bubble-game PATH] [--egg-game PATH] [--chromium-flag FLAG]...
//
//   menu     the bubble edition's main menu
//   level    the egg edition's Level game waiting to aim (it opens straight after the splash)
//   aiming   the same with the button held, swept left and right across the board
//   endless  the bubble edition's Endless game left alone (from the menu's Endless button)
//   floor    no game: a bare canvas of the same size that changes 2 x 2 pixels every frame
//            (tools/web/floor/), what chromium costs for any canvas that changes (page only)
//   (default: menu, level, aiming, endless)
// The sites default to build/web/site and build/web-egg/site, the games to build/game and
// build/game-egg (their resources beside them); --chromium-flag adds a switch to chromium's
// command line (to see what a compositing path costs).
'use strict';
const {spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {launch} = require('./cdp.js');

const root = path.resolve(__dirname, '../..');
const options = {
  states: [],
  runs: 3,
  seconds: 10,
  bubbleSite: path.join(root, 'build/web/site'),
  eggSite: path.join(root, 'build/web-egg/site'),
  bubbleGame: path.join(root, 'build/game/app/desktop/pellora'),
  eggGame: path.join(root, 'build/game-egg/app/desktop/pellora'),
  chromiumFlags: [],
};
for (const args = process.argv.slice(2); args.length;) {
  const arg = args.shift();
  const value = () => {
    if (!args.length) throw new Error(`${arg} wants a value`);
    return args.shift();
  };
  if (['menu', 'level', 'aiming', 'endless', 'floor'].includes(arg)) options.states.push(arg);
  else if (arg === '--runs') options.runs = Number(value());
  else if (arg === '--seconds') options.seconds = Number(value());
  else if (arg === '--bubble-site') options.bubbleSite = path.resolve(value());
  else if (arg === '--egg-site') options.eggSite = path.resolve(value());
  else if (arg === '--bubble-game') options.bubbleGame = path.resolve(value());
  else if (arg === '--egg-game') options.eggGame = path.resolve(value());
  else if (arg === '--chromium-flag') options.chromiumFlags.push(value());
  else {
    console.error('usage: node idle-cpu.js [menu|level|aiming|endless|floor ...] [--runs N] [--seconds N] ' +
                  '[--bubble-site DIR] [--egg-site DIR] [--bubble-game PATH] [--egg-game PATH] ' +
                  '[--chromium-flag FLAG]...');
    process.exit(2);
  }
}
if (!options.states.length) options.states = ['menu', 'level', 'aiming', 'endless'];

// The frame of both: a 360 x 640 CSS page at ratio 1.5 is a canvas of 540 x 960 pixels.
const cssWidth = 360, cssHeight = 640, ratio = 1.5;
const width = cssWidth * ratio, height = cssHeight * ratio;
const ticksPerSecond = 100; // USER_HZ of /proc/<pid>/stat
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const splash = 2500; // ms the splash shows
const settle = 2500; // ms for a screen to build its board and start its idle animations

// What a process is, for the breakdown: chromium's process type (browser, gpu, renderer, a
// utility by its sub-type), else the program's name. Chromium retitles its children, which
// can drop --type= from their command lines: their other switches tell them apart too.
function kindOf(pid) {
  try {
    const args = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').split(/[\0 ]/);
    const value = (name) => {
      const found = args.find((a) => a.startsWith(name + '='));
      return found && found.slice(name.length + 1);
    };
    const sub = value('--utility-sub-type');
    if (sub) return sub.slice(sub.lastIndexOf('.') + 1);
    if (value('--type') === 'gpu-process' || value('--gpu-preferences')) return 'gpu';
    if (value('--type') === 'renderer' || value('--renderer-client-id')) return 'renderer';
    if (value('--type')) return value('--type');
    return path.basename(args[0]).includes('chromium') ? 'browser' : path.basename(args[0]);
  } catch (e) {
    return '?';
  }
}

// CPU seconds used so far by the processes and all their descendants, in all and by kind.
function treeCpu(roots) {
  const parents = new Map(), cpu = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(entry), Number(fields[1]));
      cpu.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / ticksPerSecond);
    } catch (e) {}
  }
  const tree = {total: 0, kinds: new Map()};
  for (const [pid, used] of cpu) {
    for (let p = pid; p > 1; p = parents.get(p)) {
      if (roots.includes(p)) {
        tree.total += used;
        const kind = kindOf(pid);
        tree.kinds.set(kind, (tree.kinds.get(kind) || 0) + used);
        break;
      }
    }
  }
  return tree;
}

// Shares of a core between two readings of treeCpu: in all and per kind of process.
function shares(before, after, seconds) {
  const kinds = {};
  for (const [kind, used] of after.kinds) {
    kinds[kind] = (used - (before.kinds.get(kind) || 0)) / seconds;
  }
  return {total: (after.total - before.total) / seconds, kinds};
}

// The pointer's sweep while aiming, in CSS pixels of the page or pixels of the window: across
// the middle of the board from a seventh of its width to six sevenths and back, a move every
// 16 ms, about a second and a half each way (as tools/perf/desktop-idle.sh drives the window).
function sweep(w, h) {
  const left = Math.round(w / 7), right = Math.round(w * 6 / 7), step = Math.floor((right - left) / 90) + 1;
  const points = [];
  for (let x = left; x <= right; x += step) points.push([x, Math.round(h / 2)]);
  for (let x = right; x >= left; x -= step) points.push([x, Math.round(h / 2)]);
  return points;
}

async function startPage(state) {
  const sites = {menu: options.bubbleSite, endless: options.bubbleSite, level: options.eggSite,
                 aiming: options.eggSite, floor: path.join(__dirname, 'floor')};
  const site = sites[state];
  const server = spawn('python3', [path.join(__dirname, 'serve.py'), site, '--port', '0', '--quiet'],
                       {stdio: ['ignore', 'pipe', 'inherit']});
  const url = await new Promise((resolve) => server.stdout.once('data', (d) => resolve(d.toString().trim())));
  const browser = launch({width: cssWidth, height: cssHeight, extraFlags: options.chromiumFlags});
  const page = await browser.newPage();
  await page.send('Emulation.setDeviceMetricsOverride',
                  {width: cssWidth, height: cssHeight, deviceScaleFactor: ratio, mobile: false});
  await page.send('Page.navigate', {url});
  const screen = (prefix) =>
    page.waitFor(`Module.pelloraScreen && Module.pelloraScreen().startsWith('${prefix}')`, 30000);
  if (state !== 'floor') await screen(state === 'level' || state === 'aiming' ? 'MainGame' : 'MainMenu');
  if (state === 'endless') {
    const [x, y] = await page.waitFor("Module.pelloraNodeCentre('btnEndless')");
    const at = {x: x / ratio, y: y / ratio, button: 'left', clickCount: 1};
    await page.send('Input.dispatchMouseEvent', {type: 'mousePressed', ...at});
    await page.send('Input.dispatchMouseEvent', {type: 'mouseReleased', ...at});
    await screen('MainGame');
  }
  let aiming = false;
  const drive = async () => {
    if (state !== 'aiming') return;
    const points = sweep(cssWidth, cssHeight);
    aiming = true;
    const move = (type, [x, y]) => page.send('Input.dispatchMouseEvent',
                                             {type, x, y, button: 'left', buttons: 1, clickCount: 1});
    await move('mousePressed', points[0]);
    for (let i = 0; aiming; i = (i + 1) % points.length) {
      await move('mouseMoved', points[i]);
      await sleep(16);
    }
  };
  const counters = () => page.evaluate('[Module.pelloraFramesDrawn || 0, Module.pelloraDamagedTotal || 0]');
  return {
    pids: [browser.pid],
    settled: sleep(settle),
    drive,
    counters,
    stop: async () => {
      aiming = false;
      await browser.close();
      server.kill();
    },
  };
}

// Starts Xvfb with a screen of that size; resolves to its display number and process.
function startDisplay(w, h) {
  const display = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${w}x${h}x24`, '-nolisten', 'tcp'],
                        {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
  return new Promise((resolve, reject) => {
    display.stdio[3].once('data', (d) => resolve({number: d.toString().trim(), process: display}));
    display.once('exit', () => reject(new Error('Xvfb did not start')));
  });
}

function xdotool(display, args) {
  return new Promise((resolve) => {
    const run = spawn('xdotool', args, {env: {...process.env, DISPLAY: `:${display}`}, stdio: ['ignore', 'pipe', 'ignore']});
    let out = '';
    run.stdout.on('data', (d) => { out += d; });
    run.once('exit', () => resolve(out.trim()));
  });
}

async function startDesktop(state) {
  const game = state === 'menu' || state === 'endless' ? options.bubbleGame : options.eggGame;
  const display = await startDisplay(1280, 1024);
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'pellora-idle-'));
  const resources = path.join(path.dirname(game), '../../assets');
  const child = spawn(game, ['--frame', `${width}x${height}`, '--silent', '--resources', resources],
                      {stdio: 'ignore', env: {...process.env, DISPLAY: `:${display.number}`,
                                              XDG_DATA_HOME: home, SDL_AUDIODRIVER: 'dummy'}});
  let window = '';
  for (let i = 0; i < 100 && !window; i++) {
    window = (await xdotool(display.number, ['search', '--onlyvisible', '--pid', String(child.pid)])).split('\n')[0];
    if (!window) await sleep(100);
  }
  const settled = (async () => {
    await sleep(splash + settle);
    if (state === 'endless') {
      // The menu's Endless button sits at the middle of the window, 63 % of its height down.
      await xdotool(display.number, ['mousemove', '--window', window, String(width / 2),
                                     String(Math.round(height * 0.63)), 'click', '1']);
      await sleep(settle);
    }
  })();
  let aiming = false;
  const drive = async () => {
    if (state !== 'aiming') return;
    const points = sweep(width, height);
    aiming = true;
    await xdotool(display.number, ['mousemove', '--window', window, ...points[0].map(String), 'mousedown', '1']);
    while (aiming) {
      const moves = [];
      for (const [x, y] of points) moves.push('mousemove', '--window', window, String(x), String(y), 'sleep', '0.016');
      await xdotool(display.number, moves);
    }
  };
  return {
    pids: [child.pid, display.process.pid],
    settled,
    drive,
    stop: async () => {
      aiming = false;
      child.kill('SIGTERM');
      await new Promise((resolve) => child.exitCode !== null ? resolve() : child.once('exit', resolve));
      display.process.kill('SIGTERM');
      fs.rmSync(home, {recursive: true, force: true});
    },
  };
}

// A side that is not measured.
const nothing = {pids: [], settled: Promise.resolve(), drive: () => {}, stop: async () => {}};

// One run of a state, the page and the desktop at once.
async function measure(state) {
  const [page, desktop] =
      await Promise.all([startPage(state), state === 'floor' ? nothing : startDesktop(state)]);
  try {
    await Promise.all([page.settled, desktop.settled]);
    page.drive();
    desktop.drive();
    await sleep(500); // the sweep under way
    const [drawn0, damaged0] = await page.counters();
    const pageBefore = treeCpu(page.pids), desktopBefore = treeCpu(desktop.pids);
    await sleep(options.seconds * 1000);
    const pageAfter = treeCpu(page.pids), desktopAfter = treeCpu(desktop.pids);
    const [drawn1, damaged1] = await page.counters();
    const drawn = drawn1 - drawn0;
    return {
      page: shares(pageBefore, pageAfter, options.seconds),
      desktop: shares(desktopBefore, desktopAfter, options.seconds),
      framesPerSecond: drawn / options.seconds,
      damagedPerFrame: drawn ? (damaged1 - damaged0) / drawn : 0,
    };
  } finally {
    await Promise.all([page.stop(), desktop.stop()]);
  }
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

async function main() {
  const load = () => os.loadavg()[0].toFixed(1);
  console.log(`${width} x ${height} pixels, CPU of one core over ${options.seconds} s, median of ` +
              `${options.runs} runs (load average ${load()} at the start)` +
              (options.chromiumFlags.length ? `, chromium with ${options.chromiumFlags.join(' ')}` : ''));
  const percent = (share) => `${(share * 100).toFixed(1)} %`;
  for (const state of options.states) {
    const runs = [];
    for (let run = 0; run < options.runs; run++) runs.push(await measure(state));
    const pick = (get) => median(runs.map(get));
    const page = pick((r) => r.page.total), desktop = pick((r) => r.desktop.total);
    const kinds = (side) => {
      const names = new Set(runs.flatMap((r) => Object.keys(r[side].kinds)));
      return [...names].map((kind) => [kind, pick((r) => r[side].kinds[kind] || 0)])
        .filter(([, share]) => share >= 0.001).sort((a, b) => b[1] - a[1])
        .map(([kind, share]) => `${kind} ${percent(share)}`).join(', ');
    };
    console.log(`${state}: page ${percent(page)} (${kinds('page')}; ` +
                `${pick((r) => r.framesPerSecond).toFixed(1)} frames drawn a second, ` +
                `${Math.round(pick((r) => r.damagedPerFrame))} pixels each), ` +
                (desktop ? `desktop ${percent(desktop)} (${kinds('desktop')}): ${(page / desktop).toFixed(1)} times`
                         : 'no desktop side'));
  }
  console.log(`load average ${load()} at the end`);
}

main().catch((error) => { console.log(error.stack || String(error)); process.exit(1); });
