// The page side of WebPage: what the page shows and tells when the game's run ends.
mergeInto(LibraryManager.library, {
  $QuadrillePage: {
    // Shows text over the canvas, in the page's problem box (made here if the page has none).
    show: function(message) {
      var box = document.getElementById('problem');
      if (!box) {
        box = document.createElement('pre');
        box.id = 'problem';
        document.body.appendChild(box);
      }
      box.textContent = message;
      box.hidden = false;
    }
  },

  quadrille_page_show_problem__deps: ['$QuadrillePage'],
  quadrille_page_show_problem: function(text) { QuadrillePage.show(UTF8ToString(text)); },

  quadrille_page_closed__deps: ['$QuadrillePage'],
  quadrille_page_closed: function() {
    QuadrillePage.show('Quadrille is closed. Reload the page to play again.');
    history.back();
  },

  // A moment of start-up, as a performance mark, for measurements.
  quadrille_page_mark: function(name) {
    if (typeof performance !== 'undefined' && performance.mark) {
      performance.mark('quadrille-' + UTF8ToString(name));
    }
  },

  // The page's quadrilleTakeRest puts the resources' second part in place once it is here and
  // says whether it is (quadrille-page.js); a page without it has everything from the start.
  quadrille_page_resources_complete: function() {
    return typeof window.quadrilleTakeRest !== 'function' || window.quadrilleTakeRest() ? 1 : 0;
  },

  // The run has ended with this exit status: kept on the Module, and told to whoever listens for
  // the page's 'quadrille-exit' event.
  quadrille_page_ended: function(status) {
    Module['exitStatus'] = status;
    window.dispatchEvent(new CustomEvent('quadrille-exit', {detail: status}));
  }
});
