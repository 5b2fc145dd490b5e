// A small DevTools-protocol client for Debian's chromium, over the browser's debugging pipe
// (--remote-debugging-pipe: commands on its fd 3, answers on fd 4, each JSON message ended by a
// NUL byte), so that the page tests need no package beyond node and chromium.
'use strict';
const {spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

// Starts headless chromium with a fresh profile and no network of its own beyond the page.
function launch({width = 360, height = 640, extraFlags = []} = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pellora-chromium-'));
  const flags = [
    '--headless=new', '--remote-debugging-pipe', `--user-data-dir=${profile}`,
    '--no-first-run', '--no-default-browser-check', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader',
    '--use-angle=swiftshader', '--mute-audio', `--window-size=${width},${height}`,
    ...extraFlags,
  ];
  // The sandbox needs an unprivileged user; as root chromium runs only without it.
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  const browser = spawn(process.env.PELLORA_CHROMIUM || '/usr/bin/chromium', flags,
                        {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe']});
  let log = '';
  browser.stderr.on('data', (chunk) => { log = (log + chunk).slice(-20000); });
  const connection = new Connection(browser.stdio[3], browser.stdio[4]);
  connection.close = async () => {
    try { await connection.send('Browser.close'); } catch (e) {}
    await new Promise((resolve) => {
      const timer = setTimeout(() => { browser.kill('SIGKILL'); resolve(); }, 5000);
      browser.once('exit', () => { clearTimeout(timer); resolve(); });
    });
    fs.rmSync(profile, {recursive: true, force: true});
  };
  connection.browserLog = () => log;
  connection.pid = browser.pid;
  return connection;
}

class Connection {
  constructor(input, output) {
    this.input = input;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    let buffer = Buffer.alloc(0);
    output.on('data', (chunk) => {
      buffer = Buffer.concat([buffer, chunk]);
      let end;
      while ((end = buffer.indexOf(0)) >= 0) {
        const message = JSON.parse(buffer.subarray(0, end).toString('utf8'));
        buffer = buffer.subarray(end + 1);
        this.dispatch(message);
      }
    });
  }

  dispatch(message) {
    if (message.id !== undefined) {
      const waiting = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (!waiting) return;
      if (message.error) waiting.reject(new Error(`${waiting.method}: ${message.error.message}`));
      else waiting.resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = {id, method, params};
    if (sessionId) message.sessionId = sessionId;
    this.input.write(JSON.stringify(message) + '\0');
    return new Promise((resolve, reject) => this.pending.set(id, {resolve, reject, method}));
  }

  on(listener) { this.listeners.push(listener); }

  // A new page (tab) with its own session: send(method, params) goes to it.
  async newPage() {
    const {targetId} = await this.send('Target.createTarget', {url: 'about:blank'});
    const {sessionId} = await this.send('Target.attachToTarget', {targetId, flatten: true});
    const page = {
      targetId,
      sessionId,
      console: [],
      send: (method, params) => this.send(method, params, sessionId),
    };
    this.on((message) => {
      if (message.sessionId !== sessionId) return;
      if (message.method === 'Runtime.consoleAPICalled') {
        page.console.push(message.params.args.map((a) => a.value).join(' '));
      } else if (message.method === 'Runtime.exceptionThrown') {
        page.console.push('exception: ' + message.params.exceptionDetails.text + ' ' +
                          JSON.stringify(message.params.exceptionDetails.exception || {}));
      }
    });
    await page.send('Runtime.enable');
    await page.send('Page.enable');
    page.evaluate = async (expression) => {
      const result = await page.send('Runtime.evaluate',
                                     {expression, returnByValue: true, awaitPromise: true});
      if (result.exceptionDetails) throw new Error(expression + ': ' + result.exceptionDetails.text);
      return result.result.value;
    };
    // Polls an expression until it is truthy; its value, or an error after timeout ms.
    page.waitFor = async (expression, timeout = 15000) => {
      const start = Date.now();
      for (;;) {
        const value = await page.evaluate(expression).catch(() => undefined);
        if (value) return value;
        if (Date.now() - start > timeout) {
          throw new Error(`timed out waiting for ${expression}\n${page.console.join('\n')}`);
        }
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    };
    page.screenshot = async (file) => {
      const {data} = await page.send('Page.captureScreenshot', {format: 'png'});
      if (file) fs.writeFileSync(file, Buffer.from(data, 'base64'));
      return Buffer.from(data, 'base64');
    };
    return page;
  }
}

module.exports = {launch};
