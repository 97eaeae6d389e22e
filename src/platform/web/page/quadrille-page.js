// Starts Quadrille in its page (put inline in index.html when the page is built): checks that the browser can run it, picks the build it can run
// (WebAssembly SIMD or not), passes on the command line from the address's `args` parameter
// (index.html?args=--start%20challenge%20--seed%207, split at spaces) and loads the resources
// and the game.
(function() {
  'use strict';
  var problem = document.getElementById('problem');
  function show(text) {
    problem.textContent = text;
    problem.hidden = false;
  }

  // The smallest valid module, and one that uses a SIMD instruction (i8x16.popcnt, among the
  // last ones the SIMD proposal added).
  var EMPTY_MODULE = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0]);
  var SIMD_MODULE = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1,
                                    0, 10, 10, 1, 8, 0, 65, 0, 253, 15, 253, 98, 11]);
  function validates(bytes) {
    try {
      return WebAssembly.validate(bytes);
    } catch (e) {
      return false;
    }
  }
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.validate !== 'function' ||
      !validates(EMPTY_MODULE)) {
    show('Quadrille needs a browser that runs WebAssembly, as every current browser does.\n\n' +
         'This one does not (or has it switched off). Please open the page in an up-to-date ' +
         'browser.');
    return;
  }
  var params = new URLSearchParams(window.location.search);
  var build = params.get('build') || (validates(SIMD_MODULE) ? 'quadrille' : 'quadrille-nosimd');
  if (build !== 'quadrille' && build !== 'quadrille-nosimd') build = 'quadrille';
  var args = (params.get('args') || '').trim();

  // The saved game's storage opens now, while the game downloads: on a fresh profile the browser
  // takes about a tenth of a second to open it, and the game's main waits for it. The game's
  // script reads it once it runs (QuadrilleStore in WebPreferencesStore.js, which names the same
  // database and object store, and falls back to localStorage when this fails).
  window.quadrilleStoreOpening = new Promise(function(resolve, reject) {
    var request = window.indexedDB.open('quadrille', 1);
    request.onupgradeneeded = function() { request.result.createObjectStore('prefs'); };
    request.onsuccess = function() { resolve(request.result); };
    request.onerror = function() { reject(String(request.error)); };
    request.onblocked = function() { reject('another page holds an older version open'); };
  });
  // Left unread when the game never starts (no WebAssembly there is caught above; a missing
  // script is shown below).
  window.quadrilleStoreOpening.catch(function() {});

  // The module is fetched and compiled now too, rather than once the game's script has loaded
  // and run, and handed to the script when it asks for it. A server that does not give .wasm
  // files their type (application/wasm) gets the module read whole and compiled.
  var wasmFile = build + '.wasm';
  var fetchWasm = function() {
    return fetch(wasmFile, {credentials: 'same-origin'}).then(function(response) {
      if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
      return response;
    });
  };
  var compiling = (typeof WebAssembly.compileStreaming === 'function'
                       ? WebAssembly.compileStreaming(fetchWasm())
                       : Promise.reject(new Error('no streaming compilation')))
                      .catch(function() {
                        return fetchWasm()
                            .then(function(response) { return response.arrayBuffer(); })
                            .then(function(bytes) { return WebAssembly.compile(bytes); });
                      });

  // The packed resources come in two parts, each with its loader (which puts it under
  // /resources): quadrille.data, what the game's start and first frame read, and
  // quadrille-rest.data, the level files and the sounds (cmake/WebResources.cmake).
  //
  // The first part and its loader are fetched now, rather than the loader first and the
  // resources once it has run. The loader runs as soon as both are here and takes the resources
  // from getPreloadedPackage; when either cannot be fetched here, the loader is added as a script
  // and asks for them itself, as it would have. Main waits for this part.
  var packages = {};  // fetched resources, by file, until their loader takes them
  var resourcesReady = false;
  var fetchOk = function(file, read) {
    return fetch(file, {credentials: 'same-origin'}).then(function(response) {
      if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
      return read(response);
    });
  };
  var fetchPackage = function(data, loader) {
    return Promise.all([
      fetchOk(data, function(response) { return response.arrayBuffer(); }),
      fetchOk(loader, function(response) { return response.text(); })
    ]);
  };
  // Runs a loader fetched as text, there and then, with its resources at hand.
  var runLoader = function(data, bytes, text) {
    packages[data] = bytes;
    var script = document.createElement('script');
    script.text = text;
    document.body.appendChild(script);
  };
  var resourcesLoaded = fetchPackage('quadrille.data', 'quadrille-data.js')
                            .then(function(fetched) {
                              runLoader('quadrille.data', fetched[0], fetched[1]);
                            }, function() {
                              return addScript('quadrille-data.js');
                            })
                            .then(function() { resourcesReady = true; });

  // The second part is fetched once the game's runtime is ready, just before its main starts, so
  // that it does not hold back what the start needs; the game sets itself up and draws its first
  // frame meanwhile. Its loader runs when the game first asks for it, after that frame: the game
  // asks through window.quadrilleTakeRest (WebPage.js), which puts the files in place there and
  // then once they are here, and says whether they are. A test can hold this part back
  // (index.html?hold=rest) until it calls window.quadrilleReleaseRest().
  var releaseRest;
  var restReleased = params.get('hold') === 'rest'
                         ? new Promise(function(resolve) { releaseRest = resolve; })
                         : Promise.resolve();
  window.quadrilleReleaseRest = function() { if (releaseRest) releaseRest(); };
  var rest = null;        // the fetched part and its loader, until the loader runs
  var restInPlace = false;
  var fetchRest = function() {
    restReleased
        .then(function() { return fetchPackage('quadrille-rest.data', 'quadrille-rest-data.js'); })
        .then(function(fetched) { rest = fetched; }, function(error) {
          show('Quadrille could not load its levels and sounds (' + error + '). Check the ' +
               'connection and reload the page.');
        });
  };
  window.quadrilleTakeRest = function() {
    if (!restInPlace && rest) {
      runLoader('quadrille-rest.data', rest[0], rest[1]);
      rest = null;
      restInPlace = true;
    }
    return restInPlace;
  };

  var Module = window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: args ? args.split(/\s+/) : [],
    thisProgram: 'quadrille',
    build: build,
    // The game decodes its pictures and sounds itself, as it does on the desktop; the packed
    // resources' loader would otherwise have the browser decode every PNG and Ogg file as well,
    // unused, before the game could start.
    noImageDecoding: true,
    noAudioDecoding: true,
    // Main waits until the resources' loader has run, so that the files are in place before it
    // (the loader's own step is added to preRun when it runs, and is run when main is next due).
    preRun: [function() {
      if (resourcesReady) return;
      Module.addRunDependency('quadrille-resources');
      resourcesLoaded.then(function() { Module.removeRunDependency('quadrille-resources'); });
    }],
    getPreloadedPackage: function(name, size) {
      var bytes = packages[name];
      delete packages[name];  // the loader keeps what it was handed
      return bytes && bytes.byteLength === size ? bytes : null;
    },
    instantiateWasm: function(imports, receive) {
      // The module is made as soon as it is compiled; main waits for the resources (preRun).
      compiling
          .then(function(module) {
            return WebAssembly.instantiate(module, imports).then(function(instance) {
              return {instance: instance, module: module};
            });
          })
          .then(function(made) { receive(made.instance, made.module); },
                function(error) {
                  show('Quadrille could not load ' + wasmFile + ' (' + error +
                       '). Check the connection and reload the page.');
                });
      return {};  // the exports come through receive
    },
    onAbort: function(what) {
      show('Quadrille stopped with an error:\n\n' + what);
    },
    onRuntimeInitialized: function() {
      fetchRest();
      // The game state, as --dump-state writes it, for tests and for looking into a game.
      window.quadrilleDumpState = function() {
        return Module.ccall('quadrille_dump_state', 'string', [], []);
      };
    }
  };

  // The canvas gets its drawing size and its context now, while the game downloads, rather than
  // with the first frame: the size the game's canvas measures (CSS pixels times the device pixel
  // ratio, at most 2; WebCanvas.js), so that the first frame finds both ready.
  var canvasRect = Module.canvas.getBoundingClientRect();
  var canvasRatio = Math.min(window.devicePixelRatio || 1, 2);
  Module.canvas.width = Math.round(canvasRect.width * canvasRatio);
  Module.canvas.height = Math.round(canvasRect.height * canvasRatio);
  Module.canvas.getContext('2d', {alpha: false});

  // Resolves once the script has run (or could not be loaded, which the page shows).
  function addScript(src) {
    return new Promise(function(done) {
      var script = document.createElement('script');
      script.src = src;
      script.onload = function() { done(); };
      script.onerror = function() {
        show('Quadrille could not load ' + src + '. Check the connection and reload the page.');
        done();
      };
      document.body.appendChild(script);
    });
  }
  addScript(build + '.js');
})();
