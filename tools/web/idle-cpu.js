// The CPU the game costs while it waits for the player to aim, in the browser against the desktop
// window of the same pixel size: headless chromium on the page (every process of the browser
// counted) and the desktop game under Xvfb (the game and the X server counted), each sampled
// over the same stretch after the Level game has settled. The egg edition is used, as it opens
// the Level game straight after the splash on both sides.
// Usage: node idle-cpu.js SITE DESKTOP_PELLORA RESOURCE_ROOT [SECONDS]
'use strict';
const {spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {launch} = require('./cdp.js');

const [site, desktop, resourceRoot, secondsText] = process.argv.slice(2);
const seconds = Number(secondsText || 10);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const ticksPerSecond = 100; // USER_HZ of /proc/<pid>/stat

// CPU seconds used so far by a process and all its descendants.
function treeCpu(root) {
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
  let total = 0;
  for (const [pid, used] of cpu) {
    for (let p = pid; p > 1; p = parents.get(p)) {
      if (p === root) { total += used; break; }
    }
  }
  return total;
}

async function sample(root) {
  const before = treeCpu(root);
  await sleep(seconds * 1000);
  return (treeCpu(root) - before) / seconds;
}

async function main() {
  const server = spawn('python3', [path.join(__dirname, 'serve.py'), site, '--port', '0', '--quiet'],
                       {stdio: ['ignore', 'pipe', 'inherit']});
  const url = await new Promise((resolve) => server.stdout.once('data', (d) => resolve(d.toString().trim())));
  const browser = launch({width: 360, height: 640});
  const page = await browser.newPage();
  await page.send('Emulation.setDeviceMetricsOverride', {width: 360, height: 640, deviceScaleFactor: 1.5, mobile: false});
  await page.send('Page.navigate', {url});
  await page.waitFor("Module.pelloraScreen && Module.pelloraScreen().startsWith('MainGame')", 20000);
  await sleep(4000);
  const drawnBefore = await page.evaluate('Module.pelloraFramesDrawn');
  const web = await sample(browser.pid);
  const drawn = await page.evaluate('Module.pelloraFramesDrawn') - drawnBefore;
  const damaged = await page.evaluate('Module.pelloraDamagedPixels || 0');
  await browser.close();
  server.kill();

  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'pellora-idle-'));
  const game = spawn('xvfb-run', ['-a', '-s', '-screen 0 1280x1024x24', desktop, '--frame', '540x960',
                                  '--silent', '--resources', resourceRoot],
                     {stdio: 'ignore', env: {...process.env, XDG_DATA_HOME: home}, detached: true});
  await sleep(7000); // the splash, then the Level game settles
  const native = await sample(game.pid);
  process.kill(-game.pid, 'SIGTERM');
  fs.rmSync(home, {recursive: true, force: true});
  console.log(`waiting to aim, 540 x 960 pixels, ${seconds} s: page ${(web * 100).toFixed(1)} % of a core ` +
              `(${drawn} frames drawn, the last one ${damaged} pixels), desktop window ` +
              `${(native * 100).toFixed(1)} % (game and X server): ${(web / native).toFixed(2)} times`);
}

main().catch((error) => { console.log(error.stack || String(error)); process.exit(1); });
