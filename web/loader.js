// Loads the game: checks that the browser can run it, downloads pellora.wasm and pellora.data
// with a progress bar, then starts pellora.js with them (and the page's ?seed=N, which the game
// checks). Registers the service worker that keeps the game playable offline after the first
// visit. The "save a replay" link below the game downloads the record of the game so far.
(function() {
  'use strict';
  var loading = document.getElementById('loading');
  var progress = document.getElementById('progress');
  var status = document.getElementById('status');

  function fail(text) {
    loading.hidden = true;
    var message = document.getElementById('message');
    message.textContent = text;
    message.hidden = false;
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('Pellora needs a browser that runs WebAssembly. Please open it in a current browser.');
    return;
  }
  var probe = document.createElement('canvas');
  if (!(probe.getContext('webgl2') || probe.getContext('webgl'))) {
    fail('Pellora needs WebGL, which this browser does not offer or has turned off.');
    return;
  }

  // Both downloads with their sizes, so one bar shows how far they are.
  var files = ['pellora.wasm', 'pellora.data'];
  var received = {}, sizes = {};
  function show() {
    var got = 0, total = 0;
    files.forEach(function(name) { got += received[name] || 0; total += sizes[name] || 0; });
    if (total > 0) progress.style.width = Math.min(100, 100 * got / total) + '%';
    status.textContent = 'Loading… ' + (got / 1048576).toFixed(1) + ' MB';
  }
  function download(name) {
    return fetch(name).then(function(response) {
      if (!response.ok) throw new Error(name + ': ' + response.status);
      sizes[name] = Number(response.headers.get('Content-Length')) || 0;
      if (!response.body || !response.body.getReader) return response.arrayBuffer();
      var reader = response.body.getReader(), parts = [], length = 0;
      function pump() {
        return reader.read().then(function(step) {
          if (step.done) {
            var all = new Uint8Array(length), at = 0;
            parts.forEach(function(part) { all.set(part, at); at += part.length; });
            return all.buffer;
          }
          parts.push(step.value);
          length += step.value.length;
          received[name] = length;
          show();
          return pump();
        });
      }
      return pump();
    });
  }

  var canvas = document.getElementById('canvas');
  var seed = new URLSearchParams(location.search).get('seed');
  window.Module = {
    canvas: canvas,
    arguments: seed === null ? [] : ['--seed', seed],
    // The art packed with the page is the medium set: frames up to 960 pixels high.
    pelloraMaxPixelHeight: 960,
    print: function(text) { console.log(text); },
    printErr: function(text) { console.warn(text); },
    pelloraStarted: function() {
      loading.hidden = true;
      canvas.focus();
    },
    // For the page tests: the trace line of the last step, as the desktop game's --trace-last.
    pelloraTraceLast: function() { return Module.UTF8ToString(Module._pelloraWebTraceLast()); },
  };

  document.getElementById('replay').addEventListener('click', function(event) {
    event.preventDefault();
    if (Module._pelloraWebSaveReplay) Module._pelloraWebSaveReplay();
    canvas.focus(); // the keys go on to the game
  });

  Promise.all(files.map(download)).then(function(buffers) {
    Module.wasmBinary = buffers[0];
    Module.getPreloadedPackage = function() { return buffers[1]; };
    status.textContent = 'Starting…';
    var script = document.createElement('script');
    script.src = 'pellora.js';
    script.onerror = function() { fail('Pellora could not be loaded. Please reload the page.'); };
    document.body.appendChild(script);
  }).catch(function(error) {
    fail('Pellora could not be loaded (' + error.message + '). Please reload the page.');
  });

  if ('serviceWorker' in navigator) {
    window.addEventListener('load', function() {
      navigator.serviceWorker.register('sw.js').catch(function() {});
    });
  }
})();
