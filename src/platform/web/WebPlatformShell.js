// The page side of WebPlatformShell: a checked web address opened in a new tab, with no way
// back to this page from it.
mergeInto(LibraryManager.library, {
  quadrille_shell_open: function(url) {
    window.open(UTF8ToString(url), '_blank', 'noopener');
  }
});
