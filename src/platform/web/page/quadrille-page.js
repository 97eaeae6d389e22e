// Starts Quadrille in its page: checks that the browser can run it, picks the build it can run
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
    onAbort: function(what) {
      show('Quadrille stopped with an error:\n\n' + what);
    },
    onRuntimeInitialized: function() {
      // The game state, as --dump-state writes it, for tests and for looking into a game.
      window.quadrilleDumpState = function() {
        return Module.ccall('quadrille_dump_state', 'string', [], []);
      };
    }
  };

  // The resources first, then the game: scripts added here run in the order they are added.
  ['quadrille-data.js', build + '.js'].forEach(function(src) {
    var script = document.createElement('script');
    script.src = src;
    script.async = false;
    script.onerror = function() {
      show('Quadrille could not load ' + src + '. Check the connection and reload the page.');
    };
    document.body.appendChild(script);
  });
})();
