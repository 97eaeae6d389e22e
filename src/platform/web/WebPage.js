// The page side of WebPage: what the page shows and tells when the game's run ends.
mergeInto(LibraryManager.library, {
  // Shows text over the canvas, in the page's problem box (made here if the page has none).
  quadrille_page_show_problem: function(text) {
    var message = UTF8ToString(text);
    var box = document.getElementById('problem');
    if (!box) {
      box = document.createElement('pre');
      box.id = 'problem';
      document.body.appendChild(box);
    }
    box.textContent = message;
    box.hidden = false;
  },

  // The run has ended with this exit status: kept on the Module, and told to whoever listens for
  // the page's 'quadrille-exit' event.
  quadrille_page_ended: function(status) {
    Module['exitStatus'] = status;
    window.dispatchEvent(new CustomEvent('quadrille-exit', {detail: status}));
  }
});
