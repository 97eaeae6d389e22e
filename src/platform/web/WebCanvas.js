// The page side of WebCanvas: the canvas's drawing size, and putting a frame on it.
mergeInto(LibraryManager.library, {
  $QuadrilleCanvas: {
    // The most device pixels per CSS pixel drawn: past 2 a phone's screen shows no more detail
    // that the eye can see, and every frame would cost half as much again or more. (The page's
    // loader sizes the canvas by the same rule before the game starts.)
    maxPixelRatio: 2,
    image: null,
    context: null,
    presented: false,

    // The canvas's size on the page in CSS pixels, and its drawing size in device pixels.
    measure: function() {
      var canvas = Module['canvas'];
      if (!canvas || !canvas.isConnected) return {left: 0, top: 0, cssWidth: 0, cssHeight: 0, width: 0, height: 0};
      var rect = canvas.getBoundingClientRect();
      var ratio = Math.min(window.devicePixelRatio || 1, QuadrilleCanvas.maxPixelRatio);
      return {
        left: rect.left,
        top: rect.top,
        cssWidth: rect.width,
        cssHeight: rect.height,
        width: Math.round(rect.width * ratio),
        height: Math.round(rect.height * ratio)
      };
    }
  },

  quadrille_canvas_exists__deps: ['$QuadrilleCanvas'],
  quadrille_canvas_exists: function() {
    return Module['canvas'] ? 1 : 0;
  },

  quadrille_canvas_measure__deps: ['$QuadrilleCanvas'],
  quadrille_canvas_measure: function(width, height) {
    var size = QuadrilleCanvas.measure();
    HEAP32[width >> 2] = size.width;
    HEAP32[height >> 2] = size.height;
  },

  // Puts the RGBA pixels at `pixels` (width x height, opaque) on the canvas. The ImageData looks
  // straight at the module's memory, so nothing is copied here beyond what putImageData copies;
  // it is made again only when the frame's size or place changes, or the memory has grown.
  quadrille_canvas_present__deps: ['$QuadrilleCanvas'],
  quadrille_canvas_present: function(pixels, width, height) {
    var canvas = Module['canvas'];
    if (!canvas) return;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      QuadrilleCanvas.image = null;
    }
    var image = QuadrilleCanvas.image;
    if (!image || image.data.buffer !== HEAPU8.buffer || image.data.byteOffset !== pixels) {
      image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4),
                            width, height);
      QuadrilleCanvas.image = image;
    }
    if (!QuadrilleCanvas.context) {
      QuadrilleCanvas.context = canvas.getContext('2d', {alpha: false});
    }
    QuadrilleCanvas.context.putImageData(image, 0, 0);
    if (!QuadrilleCanvas.presented) {
      QuadrilleCanvas.presented = true;
      // For measurements: the time from navigation to the first frame on the page.
      if (typeof performance !== 'undefined' && performance.mark) {
        performance.mark('quadrille-first-frame');
      }
    }
  }
});
