// The page side of the game's sound (WebAudioBackend): one AudioContext, made on the player's
// first press or key as browsers require, the clips' buffers, one gain per voice and one per
// sound. Linked with --js-library; the samples come decoded from the game's own decoder.

var LibraryQuadrilleAudio = {
  $QuadrilleAudio: {
    context: null,
    buffers: {},  // clip id -> AudioBuffer
    voices: {},   // voice -> GainNode into the destination
    sounds: {},   // sound id -> {source, gain}
    listening: false,
    // Events that let a page start audio: a key, a mouse press, the end of a touch (the start of
    // a touch does not count in every browser, so both ends are listened to).
    events: ['pointerdown', 'pointerup', 'mousedown', 'touchend', 'keydown'],

    // Makes the context on the first press, and resumes it when the browser has suspended or
    // interrupted it (a phone call, a tab in the background).
    wake: function() {
      if (!QuadrilleAudio.context) {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        try {
          QuadrilleAudio.context = new Context();
        } catch (e) {
          console.warn('[audio] no audio context: ' + e);
          return;
        }
      }
      var context = QuadrilleAudio.context;
      if (context.state !== 'running' && context.state !== 'closed') {
        var resumed = context.resume();
        // A resume outside a press is refused; the next press tries again.
        if (resumed && resumed.catch) resumed.catch(function() {});
      }
    },

    voice: function(voice) {
      var gain = QuadrilleAudio.voices[voice];
      if (!gain) {
        gain = QuadrilleAudio.context.createGain();
        gain.connect(QuadrilleAudio.context.destination);
        QuadrilleAudio.voices[voice] = gain;
      }
      return gain;
    },

    forget: function(sound) {
      var playing = QuadrilleAudio.sounds[sound];
      if (!playing) return;
      delete QuadrilleAudio.sounds[sound];
      playing.source.onended = null;
      try {
        playing.source.stop();
      } catch (e) {
        // Already stopped.
      }
      playing.source.disconnect();
      playing.gain.disconnect();
    },
  },

  quadrille_audio_install: function() {
    if (QuadrilleAudio.listening) return;
    QuadrilleAudio.listening = true;
    QuadrilleAudio.events.forEach(function(name) {
      window.addEventListener(name, QuadrilleAudio.wake, {capture: true, passive: true});
    });
  },

  quadrille_audio_unlock: function() {
    QuadrilleAudio.wake();
  },

  quadrille_audio_started: function() {
    return QuadrilleAudio.context && QuadrilleAudio.context.state !== 'closed' ? 1 : 0;
  },

  quadrille_audio_create_buffer: function(clip, channels, rate, samples, frames) {
    try {
      var buffer = QuadrilleAudio.context.createBuffer(channels, frames, rate);
      var first = samples >> 2;  // a float's index in HEAPF32
      for (var c = 0; c < channels; ++c) {
        var out = buffer.getChannelData(c);
        if (channels === 1) {
          out.set(HEAPF32.subarray(first, first + frames));
        } else {
          for (var i = 0; i < frames; ++i) out[i] = HEAPF32[first + i * channels + c];
        }
      }
      QuadrilleAudio.buffers[clip] = buffer;
      return 1;
    } catch (e) {
      console.warn('[audio] the browser refuses a sound buffer: ' + e);
      return 0;
    }
  },

  quadrille_audio_release_buffer: function(clip) {
    delete QuadrilleAudio.buffers[clip];
  },

  quadrille_audio_start: function(sound, clip, voice, volume, loop) {
    var context = QuadrilleAudio.context;
    var buffer = QuadrilleAudio.buffers[clip];
    if (!context || !buffer) return;
    var source = context.createBufferSource();
    source.buffer = buffer;
    source.loop = !!loop;
    var gain = context.createGain();
    gain.gain.value = volume;
    source.connect(gain);
    gain.connect(QuadrilleAudio.voice(voice));
    QuadrilleAudio.sounds[sound] = {source: source, gain: gain};
    source.onended = function() {
      QuadrilleAudio.forget(sound);
    };
    source.start();
  },

  quadrille_audio_stop: function(sound) {
    QuadrilleAudio.forget(sound);
  },

  quadrille_audio_voice_gain: function(voice, gain) {
    if (QuadrilleAudio.context) QuadrilleAudio.voice(voice).gain.value = gain;
  },

  quadrille_audio_shutdown: function() {
    Object.keys(QuadrilleAudio.sounds).forEach(QuadrilleAudio.forget);
    if (QuadrilleAudio.listening) {
      QuadrilleAudio.events.forEach(function(name) {
        window.removeEventListener(name, QuadrilleAudio.wake, {capture: true});
      });
      QuadrilleAudio.listening = false;
    }
    if (QuadrilleAudio.context) QuadrilleAudio.context.close();
    QuadrilleAudio.context = null;
    QuadrilleAudio.buffers = {};
    QuadrilleAudio.voices = {};
  },
};

autoAddDeps(LibraryQuadrilleAudio, '$QuadrilleAudio');
mergeInto(LibraryManager.library, LibraryQuadrilleAudio);
