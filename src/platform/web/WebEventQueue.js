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
    WHEEL: 4,  // x, y: the turn in notches, right and away from the user
    KEY: 5,    // x: the play key (engine/PlayKey.h: 1 left ... 8 previous), y: 1 from a controller
    // Play keys by the key's place on the keyboard (WASD stays WASD on every layout).
    KEYS: {
      ArrowLeft: 1, KeyA: 1, ArrowRight: 2, KeyD: 2, ArrowUp: 3, KeyW: 3, ArrowDown: 4, KeyS: 4,
      Enter: 5, NumpadEnter: 5, Space: 5, KeyR: 6, Tab: 7
    },
    NEXT: 7,
    PREVIOUS: 8,
    PAD_GONE: 6,    // a game controller went away
    FOCUS_LOST: 7,  // the page was hidden or the window lost focus
    EXPOSED: 8,     // the page shows again: its picture is drawn anew
    // A standard-mapped game controller's buttons as play keys (A confirms, Y rotates, the
    // shoulders step between buttons, the d-pad is the arrows); B is the back key.
    PAD_KEYS: {0: 5, 3: 6, 4: 8, 5: 7, 12: 3, 13: 4, 14: 1, 15: 2},
    PAD_BACK: 1,
    // The left stick counts as an arrow once pushed this far, and again only after it has come
    // back within the lower mark.
    STICK_PRESS: 0.6,
    STICK_RELEASE: 0.35,
    pads: {},  // by the controller's index: the buttons held and where the stick points
    // Controllers the page has been told of: until one is, nothing is read each frame (a browser
    // announces a controller once it is used on the page, also one plugged in before).
    padsConnected: 0,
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

    // Controllers are read, not heard: the page asks for their state once a frame and reports
    // what went down since.
    pollPads: function() {
      var input = QuadrilleInput;
      if (input.padsConnected === 0) return;
      if (typeof navigator === 'undefined' || !navigator.getGamepads) return;
      var list;
      try {
        list = navigator.getGamepads();
      } catch (e) {
        return;
      }
      for (var i = 0; list && i < list.length; ++i) {
        var pad = list[i];
        if (!pad || !pad.connected || pad.mapping !== 'standard') continue;
        var seen = input.pads[pad.index];
        if (!seen) seen = input.pads[pad.index] = {buttons: [], x: 0, y: 0};
        for (var b = 0; b < pad.buttons.length; ++b) {
          var down = !!pad.buttons[b].pressed;
          if (down && !seen.buttons[b]) {
            if (b === input.PAD_BACK) {
              input.push(input.BACK, 0, 0);
            } else if (input.PAD_KEYS[b] !== undefined) {
              input.push(input.KEY, input.PAD_KEYS[b], 1);
            }
          }
          seen.buttons[b] = down;
        }
        var stick = function(value, was, less, more) {
          var now = was;
          if (Math.abs(value) >= input.STICK_PRESS) now = value < 0 ? -1 : 1;
          else if (Math.abs(value) <= input.STICK_RELEASE) now = 0;
          if (now !== 0 && now !== was) input.push(input.KEY, now < 0 ? less : more, 1);
          return now;
        };
        // The stick's y grows downwards.
        seen.x = stick(pad.axes[0] || 0, seen.x, 1, 2);
        seen.y = stick(pad.axes[1] || 0, seen.y, 3, 4);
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
        if (event.key === 'Escape') {
          if (event.repeat) return;
          input.push(input.BACK, 0, 0);
          input.armBack();
          event.preventDefault();
          return;
        }
        if (event.ctrlKey || event.altKey || event.metaKey) return;  // the browser's own keys
        var key = input.KEYS[event.code];
        if (key === undefined) return;
        if (key === input.NEXT && event.shiftKey) key = input.PREVIOUS;
        // A held arrow moves on; a held Enter or Tab does its work once.
        if (event.repeat && key > 4) {
          event.preventDefault();
          return;
        }
        input.push(input.KEY, key, 0);
        // The page neither scrolls under the arrows and Space nor moves its focus with Tab.
        event.preventDefault();
      });
      input.listen(window, 'gamepadconnected', function() { ++input.padsConnected; });
      input.listen(window, 'gamepaddisconnected', function(event) {
        input.padsConnected = Math.max(0, input.padsConnected - 1);
        delete input.pads[event.gamepad.index];
        input.push(input.PAD_GONE, 0, 0);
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
      QuadrilleInput.pads = {};
      QuadrilleInput.padsConnected = 0;
    }
  },

  quadrille_input_attach__deps: ['$QuadrilleInput'],
  quadrille_input_attach: function() { QuadrilleInput.attach(); },

  quadrille_input_detach__deps: ['$QuadrilleInput'],
  quadrille_input_detach: function() { QuadrilleInput.detach(); },

  // Reads the game controllers' state and queues what changed since the last frame.
  quadrille_input_poll_pads__deps: ['$QuadrilleInput'],
  quadrille_input_poll_pads: function() { QuadrilleInput.pollPads(); },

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
