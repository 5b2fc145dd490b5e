// The browser edition's page tests, in Debian's headless chromium (software WebGL) driven through
// the DevTools protocol (cdp.js), against the site served from 127.0.0.1:
//   the splash shows, then the menu; a screenshot of the menu matches the native offscreen render
//   of the same frame size; a tap on the Level button opens the game; an aimed drag and release
//   shoots; F1 opens the pause popup; a switch set there survives a reload (IndexedDB); a reload
//   without the server still starts (service worker); a second tab says another tab keeps the
//   progress; a phone-sized page (375 x 667 at ratio 2, touch) fits without scrolling and plays
//   by touch; a browser without WebGL shows its message. A short game played in the page with a
//   seed (?seed=N) replays natively: the egg of its aimed shot sticks in the cell the native game
//   gives for the same touches, and the replay saved by the page's link reaches the page's last
//   state. Screenshots go to SHOTS/web-*.png.
// Usage: node page-tests.js SITE NATIVE_PELLORA RESOURCE_ROOT SHOTS [NATIVE_PELLORA_HEADLESS]
'use strict';
const {spawn, execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {launch} = require('./cdp.js');

const [site, nativeGame, resourceRoot, shots, nativePlayer] = process.argv.slice(2);
const here = __dirname;
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'pellora-page-'));
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
let passed = 0, failed = 0;

function check(name, ok, detail = '') {
  if (ok) {
    passed++;
  } else {
    failed++;
    console.log(`page: FAILED ${name}${detail ? ': ' + detail : ''}`);
  }
}

// The site on a free port of 127.0.0.1; resolves to {url, stop}.
function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(here, 'serve.py'), site, '--port', '0', '--quiet'],
                         {stdio: ['ignore', 'pipe', 'inherit']});
    server.stdout.once('data', (line) => resolve({
      url: line.toString().trim(),
      stop: () => new Promise((done) => { server.once('exit', done); server.kill(); }),
    }));
    server.once('error', reject);
  });
}

// A page of the given CSS size and pixel ratio; touch makes it a phone (touch events, mobile).
async function openPage(browser, {width, height, ratio, touch = false}) {
  const page = await browser.newPage();
  await page.send('Emulation.setDeviceMetricsOverride',
                  {width, height, deviceScaleFactor: ratio, mobile: touch});
  if (touch) await page.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
  page.cssOf = async (canvasPoint) => {
    const scale = await page.evaluate('Module.canvas.clientWidth / Module.canvas.width');
    return [canvasPoint[0] * scale, canvasPoint[1] * scale];
  };
  page.centreOf = async (name) => {
    const xy = await page.waitFor(`Module.pelloraNodeCentre(${JSON.stringify(name)})`);
    return page.cssOf(xy);
  };
  page.click = async ([x, y]) => {
    const at = {x, y, button: 'left', clickCount: 1};
    await page.send('Input.dispatchMouseEvent', {type: 'mousePressed', ...at});
    await sleep(60);
    await page.send('Input.dispatchMouseEvent', {type: 'mouseReleased', ...at});
  };
  page.tap = async ([x, y]) => {
    await page.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y, id: 1}]});
    await sleep(60);
    await page.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  };
  page.screen = () => page.evaluate('Module.pelloraScreen && Module.pelloraScreen()');
  page.waitScreen = (prefix, timeout = 10000) =>
    page.waitFor(`Module.pelloraScreen && Module.pelloraScreen().startsWith(${JSON.stringify(prefix)})`,
                 timeout);
  return page;
}

async function desktopTests(browser, server) {
  // 360 x 640 CSS pixels at ratio 1.5: a canvas of 540 pixels wide above the replay link, the
  // medium art.
  const page = await openPage(browser, {width: 360, height: 640, ratio: 1.5});
  await page.send('Page.navigate', {url: server.url});
  const firstFrame = await page.waitFor('window.Module && Module.pelloraFirstFrameAt', 20000)
                         .catch((e) => { check('the first frame is drawn', false, e.message); });
  if (!firstFrame) return;
  console.log(`page: first splash frame ${Math.round(firstFrame)} ms after navigation ` +
              `(WebGL ${await page.evaluate('Module.pelloraWebGlVersion')})`);
  check('the splash shows first', await page.screen() === 'SplashLayer', await page.screen());
  await page.screenshot(path.join(shots, 'web-splash.png'));
  await page.waitScreen('MainMenu').catch((e) => check('the menu follows the splash', false, e.message));
  await sleep(1500); // the menu's timeline at rest
  await page.screenshot(path.join(shots, 'web-menu.png'));
  // The canvas alone (the replay link's strip is below it), in its own pixels.
  const [cssWidth, cssHeight, pixelWidth, pixelHeight] = await page.evaluate(
      '[Module.canvas.clientWidth, Module.canvas.clientHeight, Module.canvas.width, Module.canvas.height]');
  const menuShot = path.join(work, 'web-menu.png');
  const {data: menuPixels} = await page.send('Page.captureScreenshot', {
    format: 'png', clip: {x: 0, y: 0, width: cssWidth, height: cssHeight, scale: pixelWidth / cssWidth / 1.5}});
  fs.writeFileSync(menuShot, Buffer.from(menuPixels, 'base64'));

  // The native desktop game's offscreen render of the menu at the same frame size.
  if (nativeGame) {
    const nativeShot = path.join(work, 'native-menu.png');
    execFileSync(nativeGame, ['--offscreen', '--silent', '--frame', `${pixelWidth}x${pixelHeight}`, '--resources',
                              resourceRoot, '--seed', '1', '--screenshot', `${nativeShot}@5`,
                              '--run-time', '5.1'],
                 {stdio: 'ignore', env: {...process.env, XDG_DATA_HOME: work,
                                         SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy'}});
    let compared = '';
    let same = true;
    try {
      compared = execFileSync('/usr/bin/python3', [path.join(here, 'compare_png.py'), menuShot,
                                                   nativeShot, '4'], {encoding: 'utf8'});
    } catch (e) {
      same = false;
      compared = (e.stdout || '') + e.message;
    }
    console.log(`page: menu against the native render: ${compared.trim()}`);
    check('the menu looks as the native offscreen render', same, compared.trim());
  }

  // The Level game from the menu, an aimed shot, the pause popup.
  await page.click(await page.centreOf('btnLevel'));
  await page.waitScreen('MainGame').catch((e) => check('the Level button opens the game', false, e.message));
  await sleep(2000); // the eggs jump into the launcher
  const before = path.join(work, 'before.png');
  await page.screenshot(before);
  const [w, h] = await page.evaluate('[innerWidth, innerHeight]');
  const start = {x: w * 0.5, y: h * 0.55}, aim = {x: w * 0.35, y: h * 0.3};
  await page.send('Input.dispatchMouseEvent', {type: 'mousePressed', ...start, button: 'left', clickCount: 1});
  for (let step = 1; step <= 5; step++) {
    await page.send('Input.dispatchMouseEvent', {
      type: 'mouseMoved', button: 'left', buttons: 1,
      x: start.x + (aim.x - start.x) * step / 5, y: start.y + (aim.y - start.y) * step / 5});
    await sleep(40);
  }
  await page.send('Input.dispatchMouseEvent', {type: 'mouseReleased', ...aim, button: 'left', clickCount: 1});
  await sleep(2500);
  const after = path.join(work, 'after.png');
  await page.screenshot(after);
  fs.copyFileSync(after, path.join(shots, 'web-game.png'));
  let changed = false;
  try {
    execFileSync('/usr/bin/python3', [path.join(here, 'compare_png.py'), before, after, '0.3'],
                 {stdio: 'ignore'});
  } catch (e) {
    changed = true; // the board differs after the shot
  }
  check('an aimed drag and release shoots', changed && (await page.screen()).startsWith('MainGame'));

  // From the keyboard: Left held turns the aim, then Space shoots at it (the pictures are taken
  // after the turn, so what differs is the shot).
  const key = async (type, key, code, windowsVirtualKeyCode) =>
    page.send('Input.dispatchKeyEvent', {type, key, code, windowsVirtualKeyCode});
  await key('keyDown', 'ArrowLeft', 'ArrowLeft', 37);
  await sleep(400);
  await key('keyUp', 'ArrowLeft', 'ArrowLeft', 37);
  await sleep(300);
  const beforeKeys = path.join(work, 'before-keys.png');
  await page.screenshot(beforeKeys);
  await key('keyDown', ' ', 'Space', 32);
  await key('keyUp', ' ', 'Space', 32);
  await sleep(2500);
  const afterKeys = path.join(work, 'after-keys.png');
  await page.screenshot(afterKeys);
  let keysChanged = false;
  try {
    execFileSync('/usr/bin/python3', [path.join(here, 'compare_png.py'), beforeKeys, afterKeys, '0.3'],
                 {stdio: 'ignore'});
  } catch (e) {
    keysChanged = true; // the board differs after the shot
  }
  check('the arrow keys aim and Space shoots', keysChanged && (await page.screen()).startsWith('MainGame'));
  fs.copyFileSync(afterKeys, path.join(shots, 'web-game-keys.png'));

  await page.send('Input.dispatchKeyEvent', {type: 'keyDown', key: 'F1', code: 'F1', windowsVirtualKeyCode: 112});
  await page.send('Input.dispatchKeyEvent', {type: 'keyUp', key: 'F1', code: 'F1', windowsVirtualKeyCode: 112});
  await page.centreOf('btnSoundOn').catch(() => null);
  await sleep(800); // the popup's opening animation moves its buttons
  const soundSwitch = await page.centreOf('btnSoundOn').catch(() => null);
  check('F1 opens the pause popup', soundSwitch !== null);
  await page.screenshot(path.join(shots, 'web-pause.png'));
  if (!soundSwitch) return page;

  // Sound off is stored; the page is reloaded and reads it back from IndexedDB.
  const syncs = await page.evaluate('Module.pelloraSyncs || 0');
  await page.click(soundSwitch);
  await page.waitFor(`(Module.pelloraSyncs || 0) > ${syncs}`).catch(() => {});
  await page.send('Page.reload');
  await page.waitFor('window.Module && Module.pelloraFirstFrameAt', 20000).catch(() => {});
  const stored = await page.evaluate(
      "(function() { try { return Module.FS.readFile('/save/settings.plist', {encoding: 'utf8'}); }" +
      " catch (e) { return ''; } })()");
  check('a reload keeps what was stored', /<key>sound-enable<\/key>\s*<false\/>/.test(stored),
        stored.replace(/\s+/g, ' '));
  return page;
}

// The trace line of the page's last step (as the desktop game's --trace-last), split.
async function traceOf(page, expression = 'Module.pelloraTraceLast()') {
  const line = (await page.evaluate(expression)).trim();
  const [step, hash, ...state] = line.split(' ');
  return {line, step: Number(step), hash, state: state.join(' ')};
}

// The cells of a state ("cells=" rows from the top, "/" between them) that differ between two
// states, as "row R column C: K" (K the kind in the second, "." for none).
function changedCells(before, after) {
  const cells = (state) => ((/ cells=(\S+)/.exec(state) || [])[1] || '').split('/');
  const from = cells(before), to = cells(after), changed = [];
  to.forEach((row, r) => {
    for (let c = 0; c < row.length; c++) {
      if (!from[r] || from[r][c] !== row[c]) changed.push(`row ${r} column ${c}: ${row[c]}`);
    }
  });
  return changed.join(', ') || 'none';
}

// The files the browser downloaded into the folder once it has finished them (no .crdownload
// left), waiting up to timeout ms for at least `least` of them.
async function downloaded(folder, least, timeout = 10000) {
  const start = Date.now();
  for (;;) {
    const names = fs.readdirSync(folder);
    const done = names.filter((name) => !name.endsWith('.crdownload'));
    if (done.length >= least && done.length === names.length) return done;
    if (Date.now() - start > timeout) return done;
    await sleep(100);
  }
}

// The player has reached level 3: a first visit stores it (as the game's settings, into
// IndexedDB) and its tab goes, so that the next visit starts from it.
async function storeLevelThree(browser, server) {
  const first = await openPage(browser, {width: 360, height: 640, ratio: 1});
  await first.send('Page.navigate', {url: server.url});
  await first.waitFor("window.Module && Module.pelloraScreen && Module.pelloraScreen() !== 'none'", 20000);
  const settings = '<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n<dict>\n' +
                   '\t<key>CurrentLevel</key>\n\t<integer>3</integer>\n</dict>\n</plist>\n';
  await first.evaluate(`Module.FS.writeFile('/save/settings.plist', ${JSON.stringify(settings)}),
      new Promise((stored) => Module.FS.syncfs(false, stored))`);
  await browser.send('Target.closeTarget', {targetId: first.targetId});
}

// A short game in a page with a seed, from stored level 3: the Level button, an aimed drag and
// release, a swap (Tab), Left held and Space, F1's pause popup, then the "save a replay" link,
// whose downloads replay natively. Its egg sticks in the cell the native game gives for the same
// touches, and the replay's last trace line is the page's last step.
async function replayTests(browser, server) {
  const downloads = path.join(work, 'downloads');
  fs.mkdirSync(downloads);
  await browser.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
  await storeLevelThree(browser, server);
  const page = await openPage(browser, {width: 360, height: 640, ratio: 1.5});
  const seed = 7;
  await page.send('Page.navigate', {url: `${server.url}?seed=${seed}`});
  const ready = await page.waitFor('window.Module && Module.pelloraScreen && ' +
                                   '/^(MainMenu|MainGame)/.test(Module.pelloraScreen())', 20000)
                    .catch((e) => { check('the seeded page starts', false, e.message); });
  if (!ready) return;
  check('the page takes its seed', page.console.some((line) => line.includes(`seed ${seed} `)),
        page.console.join('\n'));
  // The bubble edition's menu leads to the game; the egg edition starts in it.
  if ((await page.screen()).startsWith('MainMenu')) {
    await sleep(1500);
    await page.click(await page.centreOf('btnLevel'));
  }
  // Waiting to aim: the current egg rests in the launcher, nothing flies.
  const waitAim = (shots) => page.waitFor(
      `/^MainGame/.test(Module.pelloraScreen()) && / shots=${shots} / .test(Module.pelloraTraceLast()) &&` +
      ' / flight=- /.test(Module.pelloraTraceLast())', 15000);
  await waitAim(0).catch((e) => check('the Level button opens the game', false, e.message));
  await sleep(2000); // the eggs jump into the launcher
  const beforeShot = await traceOf(page);
  const [w, h] = await page.evaluate('[innerWidth, innerHeight]');
  const start = {x: w * 0.5, y: h * 0.55}, aim = {x: w * 0.4, y: h * 0.3};
  await page.send('Input.dispatchMouseEvent', {type: 'mousePressed', ...start, button: 'left', clickCount: 1});
  for (let step = 1; step <= 4; step++) {
    await page.send('Input.dispatchMouseEvent', {
      type: 'mouseMoved', button: 'left', buttons: 1,
      x: start.x + (aim.x - start.x) * step / 4, y: start.y + (aim.y - start.y) * step / 4});
    await sleep(40);
  }
  await page.send('Input.dispatchMouseEvent', {type: 'mouseReleased', ...aim, button: 'left', clickCount: 1});
  await waitAim(1).catch((e) => check('the aimed shot lands', false, e.message));
  const afterShot = await traceOf(page);

  const key = async (name, code, windowsVirtualKeyCode, held = 0) => {
    await page.send('Input.dispatchKeyEvent', {type: 'keyDown', key: name, code, windowsVirtualKeyCode});
    await sleep(held);
    await page.send('Input.dispatchKeyEvent', {type: 'keyUp', key: name, code, windowsVirtualKeyCode});
  };
  await sleep(500); // a key within 350 ms of the last touch is refused
  await key('Tab', 'Tab', 9);
  await page.waitFor(`!Module.pelloraTraceLast().includes(${JSON.stringify(
      / current=\S+ thrower=\S+/.exec(afterShot.state)[0])})`, 5000)
      .catch((e) => check('Tab swaps the eggs', false, e.message));
  await sleep(500);
  await key('ArrowLeft', 'ArrowLeft', 37, 300);
  await sleep(400);
  await key(' ', 'Space', 32);
  await waitAim(2).catch((e) => check('Space shoots', false, e.message));
  await sleep(500);
  await key('F1', 'F1', 112);
  await page.waitFor("Module.pelloraTraceLast().includes(' popup=SettingPopup')", 5000)
      .catch((e) => check('F1 opens the pause popup', false, e.message));
  await sleep(300);
  // The link and the state it saves, in one task: no step runs between them.
  const last = await traceOf(page, "(document.getElementById('replay').click(), Module.pelloraTraceLast())");
  await sleep(300);
  await page.screenshot(path.join(shots, 'web-replay.png')); // the toast says where it went
  const files = await downloaded(downloads, 2);
  await page.send('Page.close').catch(() => {});
  const record = files.find((name) => /^pellora-\d{8}T\d{6}Z\.record$/.test(name));
  check('the link downloads pellora-<UTC>.record', record, files.join(', '));
  if (!record || !nativePlayer) return;
  const recordText = fs.readFileSync(path.join(downloads, record), 'utf8');
  check('the record holds the seed, the shots and the keys',
        recordText.includes(`\nseed ${seed}\n`) && recordText.includes('\nmode launch\n') &&
        / touch moved /.test(recordText) && / key space down\n/.test(recordText) &&
        / key menu up\n/.test(recordText), recordText.slice(0, 400));
  // The launch's progress beside it, when the page had any, is the replay's data folder.
  const data = path.join(work, 'replay-data');
  fs.mkdirSync(data);
  const settings = record.replace(/\.record$/, '.settings.plist');
  check("the link downloads the launch's settings beside the record", files.includes(settings) &&
        /<key>CurrentLevel<\/key>\s*<integer>3<\/integer>/.test(
            fs.readFileSync(path.join(downloads, settings), 'utf8')), files.join(', '));
  if (files.includes(settings)) fs.copyFileSync(path.join(downloads, settings), path.join(data, 'settings.plist'));
  let trace = '';
  try {
    trace = execFileSync(nativePlayer, ['--replay', path.join(downloads, record), '--data', data, '--trace'],
                         {encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'], maxBuffer: 1 << 28});
  } catch (e) {
    check('the record replays natively', false, e.message);
    return;
  }
  const lines = new Map(trace.split('\n').filter(Boolean).map((line) => [Number(line.split(' ')[0]), line]));
  const nativeAfterShot = (lines.get(afterShot.step) || '').split(' ').slice(2).join(' ');
  const pageCell = changedCells(beforeShot.state, afterShot.state);
  const nativeCell = changedCells(beforeShot.state, nativeAfterShot);
  check('the aimed shot sticks where the native game sticks it',
        pageCell !== 'none' && pageCell === nativeCell &&
        (/ cells=\S+/.exec(afterShot.state) || [])[0] === (/ cells=\S+/.exec(nativeAfterShot) || [])[0],
        `step ${afterShot.step}: the page's egg at ${pageCell}, the native game's at ${nativeCell}`);
  const nativeLast = lines.get(Math.max(...lines.keys())) || '';
  check("the page's replay reaches its last state natively",
        nativeLast.trim() === last.line && last.line.includes(' popup=SettingPopup'),
        `page: ${last.line}\nnative: ${nativeLast}`);
  console.log(`page: replay of ${last.step} steps from ${record}${files.includes(settings) ? ' with its settings' : ''}: ` +
              `last state ${last.hash} in the page and natively ${(nativeLast.split(' ')[1] || '-')}`);
}

async function main() {
  fs.mkdirSync(shots, {recursive: true});
  let server = await serve();
  const browser = launch({width: 360, height: 640});
  try {
    const page = await desktopTests(browser, server);

    // A second tab while the first one holds the progress.
    const second = await openPage(browser, {width: 360, height: 640, ratio: 1});
    await second.send('Page.navigate', {url: server.url});
    const notice = await second.waitFor(
        "!document.getElementById('notice').hidden && document.getElementById('notice').textContent")
        .catch(() => '');
    check('a second tab says another tab keeps the progress', /another tab/.test(notice), notice);
    await second.send('Page.close').catch(() => {});

    // Offline: the service worker serves the last visit's files.
    if (page) {
      await page.waitFor('navigator.serviceWorker && navigator.serviceWorker.controller', 10000)
          .catch(() => {});
      await server.stop();
      await page.send('Page.reload');
      const offline = await page.waitFor('window.Module && Module.pelloraFirstFrameAt', 20000)
                          .catch(() => 0);
      check('a reload without the server still starts the game', offline > 0);
      server = await serve();
      await page.send('Page.close').catch(() => {});
    }

    await require('./page-pad.js')(browser, server, {openPage, check, sleep, work});
    await require('./page-progress.js')(browser, server, {openPage, check, sleep, work, nativeGame, resourceRoot});
    // A phone: 375 x 667 CSS pixels at ratio 2, played by touch.
    const phone = await openPage(browser, {width: 375, height: 667, ratio: 2, touch: true});
    await phone.send('Page.navigate', {url: server.url + '?seed=banana'});
    await phone.waitScreen('MainMenu', 20000).catch((e) => check('the phone shows the menu', false, e.message));
    const fits = await phone.evaluate(
        'document.documentElement.scrollHeight <= innerHeight && ' +
        'document.documentElement.scrollWidth <= innerWidth && ' +
        'Math.abs(Module.canvas.getBoundingClientRect().bottom -' +
        " document.getElementById('below').getBoundingClientRect().top) < 1 && " +
        "Math.abs(document.getElementById('below').getBoundingClientRect().bottom - innerHeight) < 1 && " +
        "document.getElementById('replay').getBoundingClientRect().bottom <= innerHeight");
    check('a phone-sized page fits the screen without scrolling, the replay link below the game',
          fits);
    check('a page with a bad seed says so and plays with a fresh one',
          phone.console.some((line) => /seed "banana" is not a whole number/.test(line)),
          phone.console.join('\n'));
    await sleep(1200);
    await phone.screenshot(path.join(shots, 'web-phone-menu.png'));
    await phone.tap(await phone.centreOf('btnLevel'));
    const played = await phone.waitScreen('MainGame').then(() => true).catch(() => false);
    check('a tap on the phone opens the game', played);
    await sleep(2000);
    await phone.screenshot(path.join(shots, 'web-phone-game.png'));
  } finally {
    await browser.close();
    await server.stop();
  }

  // A short game replayed natively, in a browser of its own (a fresh profile, so the game
  // starts as a new player's and nothing else holds the progress).
  const replaying = launch({width: 360, height: 640});
  server = await serve();
  try {
    await replayTests(replaying, server);
  } finally {
    await replaying.close();
    await server.stop();
  }

  // A browser without WebGL.
  const noGl = launch({width: 360, height: 640, extraFlags: ['--disable-3d-apis']});
  server = await serve();
  try {
    const page = await openPage(noGl, {width: 360, height: 640, ratio: 1});
    await page.send('Page.navigate', {url: server.url});
    const message = await page.waitFor(
        "!document.getElementById('message').hidden && document.getElementById('message').textContent")
        .catch(() => '');
    check('a page without WebGL says so', /WebGL/.test(message), message);
    await page.screenshot(path.join(shots, 'web-no-webgl.png'));
  } finally {
    await noGl.close();
    await server.stop();
  }
  fs.rmSync(work, {recursive: true, force: true});
  console.log(`page: ${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((error) => {
  console.log(`page: FAILED ${error.stack || error}`);
  process.exit(1);
});
