// The page side of WebEventQueue: listens to the canvas and the window and keeps what happened
// until the next frame takes it.
mergeInto(LibraryManager.library, {
  $QuadrilleInput__deps: ['$QuadrilleCanvas'],
  $QuadrilleInput: {
    // Kinds, as WebEventQueue reads them.
    DOWN: 0,
    MOVE: 1,
    UP: 2,
    BACK: 3,
    WHEEL: 4,       // x, y: the turn in notches, right and away from the user
    FOCUS_LOST: 5,  // the page was hidden or the window lost focus
    EXPOSED: 6,     // the page shows again: its picture is drawn anew
    // A wheel notch, in the units a browser reports a wheel's turn in (pixels, lines).
    PIXELS_PER_NOTCH: 100,
    LINES_PER_NOTCH: 3,
    queue: [],      // kind, x, y, kind, x, y ...
    pointer: null,  // the pointer that drives the game while it is down
    lastX: 0,
    lastY: 0,
    backArmed: false,  // a history entry of our own waits for the back gesture
    listeners: [],

    push: function(kind, x, y) {
      var q = QuadrilleInput.queue;
      // Moves between two frames come to one: the frame only sees where the pointer is.
      if (kind === QuadrilleInput.MOVE && q.length >= 3 &&
          q[q.length - 3] === QuadrilleInput.MOVE) {
        q[q.length - 2] = x;
        q[q.length - 1] = y;
        return;
      }
      // So do turns of the wheel.
      if (kind === QuadrilleInput.WHEEL && q.length >= 3 &&
          q[q.length - 3] === QuadrilleInput.WHEEL) {
        q[q.length - 2] += x;
        q[q.length - 1] += y;
        return;
      }
      q.push(kind, x, y);
    },

    // A pointer event's place in the canvas's drawing pixels.
    place: function(event) {
      var size = QuadrilleCanvas.measure();
      var sx = size.cssWidth > 0 ? size.width / size.cssWidth : 1;
      var sy = size.cssHeight > 0 ? size.height / size.cssHeight : 1;
      QuadrilleInput.lastX = (event.clientX - size.left) * sx;
      QuadrilleInput.lastY = (event.clientY - size.top) * sy;
    },

    // Browsers skip history entries made without the user's touch when going back, so the
    // entry that catches the back gesture is made on a press, and again after each use.
    armBack: function() {
      if (QuadrilleInput.backArmed) return;
      QuadrilleInput.backArmed = true;
      try {
        history.pushState({quadrilleBack: true}, '');
      } catch (e) {
        QuadrilleInput.backArmed = false;
      }
    },

    listen: function(target, type, handler, options) {
      target.addEventListener(type, handler, options);
      QuadrilleInput.listeners.push([target, type, handler, options]);
    },

    attach: function() {
      var canvas = Module['canvas'];
      if (!canvas) return;
      // The page never pans, zooms or scrolls under a finger: every touch is the game's.
      canvas.style.touchAction = 'none';
      var input = QuadrilleInput;
      input.listen(canvas, 'pointerdown', function(event) {
        if (input.pointer !== null) return;  // one finger plays; others wait for it to lift
        if (event.pointerType === 'mouse' && event.button !== 0) return;
        input.pointer = event.pointerId;
        try {
          canvas.setPointerCapture(event.pointerId);
        } catch (e) {
        }
        input.place(event);
        input.push(input.DOWN, input.lastX, input.lastY);
        input.armBack();
        event.preventDefault();
      });
      input.listen(canvas, 'pointermove', function(event) {
        if (event.pointerId !== input.pointer) return;
        input.place(event);
        input.push(input.MOVE, input.lastX, input.lastY);
      });
      var lift = function(event) {
        if (event.pointerId !== input.pointer) return;
        // A cancelled pointer (the browser took the gesture) lifts where it was last seen.
        if (event.type === 'pointerup') input.place(event);
        input.pointer = null;
        input.push(input.UP, input.lastX, input.lastY);
      };
      input.listen(canvas, 'pointerup', lift);
      input.listen(canvas, 'pointercancel', lift);
      input.listen(canvas, 'lostpointercapture', lift);
      input.listen(canvas, 'wheel', function(event) {
        var per = event.deltaMode === 1 ? input.LINES_PER_NOTCH : input.PIXELS_PER_NOTCH;
        if (event.deltaMode === 2) per = 1 / 3;  // a page counts as three notches
        // The wheel acts where the mouse is; a mouse that hovers reports no moves otherwise.
        if (input.pointer === null) {
          input.place(event);
          input.push(input.MOVE, input.lastX, input.lastY);
        }
        // The browser's delta grows toward the user and to the right.
        input.push(input.WHEEL, event.deltaX / per, -event.deltaY / per);
        event.preventDefault();
      }, {passive: false});
      input.listen(canvas, 'contextmenu', function(event) { event.preventDefault(); });
      input.listen(window, 'keydown', function(event) {
        if (event.key !== 'Escape' || event.repeat) return;
        input.push(input.BACK, 0, 0);
        input.armBack();
        event.preventDefault();
      });
      // A phone's app switch or another tab hides the page; a click elsewhere blurs it.
      input.listen(
          document, 'visibilitychange',
          function() { input.push(document.hidden ? input.FOCUS_LOST : input.EXPOSED, 0, 0); });
      input.listen(window, 'blur', function() { input.push(input.FOCUS_LOST, 0, 0); });
      input.listen(window, 'popstate', function() {
        if (!input.backArmed) return;
        input.backArmed = false;
        input.push(input.BACK, 0, 0);
      });
    },

    detach: function() {
      QuadrilleInput.listeners.forEach(function(l) { l[0].removeEventListener(l[1], l[2], l[3]); });
      QuadrilleInput.listeners = [];
      QuadrilleInput.queue = [];
      QuadrilleInput.pointer = null;
    }
  },

  quadrille_input_attach__deps: ['$QuadrilleInput'],
  quadrille_input_attach: function() { QuadrilleInput.attach(); },

  quadrille_input_detach__deps: ['$QuadrilleInput'],
  quadrille_input_detach: function() { QuadrilleInput.detach(); },

  // Moves up to `capacity` events, oldest first, to `events` (kind, x, y as floats); returns how
  // many. The rest stay for the next call.
  quadrille_input_drain__deps: ['$QuadrilleInput'],
  quadrille_input_drain: function(events, capacity) {
    var q = QuadrilleInput.queue;
    var count = Math.min(capacity, q.length / 3);
    var base = events >> 2;
    for (var i = 0; i < count * 3; ++i)
      HEAPF32[base + i] = q[i];
    q.splice(0, count * 3);
    return count;
  }
});
