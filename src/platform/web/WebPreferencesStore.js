// The page side of WebPreferencesStore: the saved game in the browser's IndexedDB, read whole
// before the game starts and written through on every commit. Where IndexedDB cannot be had it
// falls back to localStorage (one key holding every value, so a commit is still all or nothing),
// and where neither can, to memory alone.
mergeInto(LibraryManager.library, {
  $QuadrilleStore__deps: ['malloc'],
  $QuadrilleStore__postset: 'QuadrilleStore.start();',
  $QuadrilleStore: {
    // The kinds of storage, as WebPreferencesStore reads them.
    MEMORY: 0,
    LOCAL_STORAGE: 1,
    INDEXED_DB: 2,
    databaseName: 'quadrille',
    objectStore: 'prefs',
    localStorageKey: 'quadrille.prefs',
    // How long IndexedDB may take to open before the game starts without it.
    openTimeoutMs: 5000,

    kind: 0,
    db: null,
    values: new Map(),  // every key and value, as stored
    pending: [],        // the changes since the last commit: [op, key, value]
    note: '',           // why the store is not IndexedDB, for the log
    problem: '',        // why the last commit failed, for the player; '' once one succeeds
    problemVersion: 0,
    writing: 0,         // commits handed to IndexedDB and not yet complete

    // A copy of text in the module's memory, for the caller to free.
    allocate: function(text) {
      var size = lengthBytesUTF8(text) + 1;
      var copy = _malloc(size);
      stringToUTF8(text, copy, size);
      return copy;
    },

    setProblem: function(problem) {
      if (QuadrilleStore.problem === problem) return;
      QuadrilleStore.problem = problem;
      QuadrilleStore.problemVersion++;
      if (problem) console.warn('Quadrille: progress could not be saved: ' + problem);
    },

    // Runs when the module's script loads, so IndexedDB opens while the module downloads; the
    // game's main waits for it.
    start: function() {
      // How many commits the browser has not yet reported on the disk: for the page, and for a
      // test that wants to know a save is whole before it pulls the plug.
      window.quadrilleSavesPending = function() { return QuadrilleStore.writing; };
      addRunDependency('quadrille-store');
      var settled = false;
      var settle = function(kind, db, note) {
        if (settled) {
          if (db) db.close();
          return;
        }
        settled = true;
        QuadrilleStore.kind = kind;
        QuadrilleStore.db = db;
        QuadrilleStore.note = note || '';
        removeRunDependency('quadrille-store');
      };
      var fallBack = function(why) {
        var note = 'IndexedDB cannot be used (' + why + ')';
        try {
          var text = window.localStorage.getItem(QuadrilleStore.localStorageKey);
          var entries = text ? JSON.parse(text) : [];
          QuadrilleStore.values = new Map(Array.isArray(entries) ? entries : []);
          window.localStorage.setItem(QuadrilleStore.localStorageKey + '.probe', '1');
          window.localStorage.removeItem(QuadrilleStore.localStorageKey + '.probe');
          note += '; progress is kept in localStorage';
          console.warn('Quadrille: ' + note);
          settle(QuadrilleStore.LOCAL_STORAGE, null, note);
        } catch (e) {
          QuadrilleStore.values = new Map();
          note += ', and neither can localStorage (' + e + '); nothing will be saved';
          console.warn('Quadrille: ' + note);
          settle(QuadrilleStore.MEMORY, null, note);
        }
      };
      var timer = setTimeout(function() { fallBack('it did not open within ' +
                                                   QuadrilleStore.openTimeoutMs + ' ms'); },
                             QuadrilleStore.openTimeoutMs);
      var fail = function(why) {
        clearTimeout(timer);
        fallBack(why);
      };
      // The page opens the database as it starts (quadrille-page.js), so that it is ready by the
      // time the module is; without the page it is opened here.
      var opening = window.quadrilleStoreOpening || QuadrilleStore.open();
      opening.then(function(db) {
        try {
          var read = db.transaction(QuadrilleStore.objectStore, 'readonly')
                       .objectStore(QuadrilleStore.objectStore);
          var keys = read.getAllKeys();
          var values = read.getAll();
          values.onsuccess = function() {
            clearTimeout(timer);
            var map = new Map();
            for (var i = 0; i < keys.result.length; ++i) map.set(keys.result[i], values.result[i]);
            QuadrilleStore.values = map;
            db.onclose = function() {
              QuadrilleStore.db = null;
              QuadrilleStore.setProblem('the browser closed the saved game\'s storage');
            };
            db.onversionchange = function() { db.close(); };
            settle(QuadrilleStore.INDEXED_DB, db, '');
          };
          values.onerror = function() {
            db.close();
            fail(String(values.error));
          };
        } catch (e) {
          db.close();
          fail(String(e));
        }
      }, function(why) { fail(String(why)); });
    },

    // Opens the database, made with its one object store when new; resolves to it, or rejects
    // with why it cannot be opened.
    open: function() {
      return new Promise(function(resolve, reject) {
        var request = window.indexedDB.open(QuadrilleStore.databaseName, 1);
        request.onupgradeneeded = function() {
          request.result.createObjectStore(QuadrilleStore.objectStore);
        };
        request.onsuccess = function() { resolve(request.result); };
        request.onerror = function() { reject(String(request.error)); };
        request.onblocked = function() { reject('another page holds an older version open'); };
      });
    },

    // A stored value's kind as the game reads it: 'i' a whole number that fits an int, 't' a
    // text, 'o' anything else (only a damaged or hand-edited store holds one).
    kindOf: function(value) {
      if (typeof value === 'string') return 't';
      if (typeof value === 'number' && Number.isInteger(value) && value >= -2147483648 &&
          value <= 2147483647) {
        return 'i';
      }
      return 'o';
    },

    apply: function(op) {
      var values = QuadrilleStore.values;
      if (op[0] === 'put') {
        values.set(op[1], op[2]);
      } else if (op[0] === 'delete') {
        values.delete(op[1]);
      } else if (op[0] === 'copy' && values.has(op[1])) {
        values.set(op[2], values.get(op[1]));
      }
    },

    commit: function() {
      var ops = QuadrilleStore.pending;
      QuadrilleStore.pending = [];
      if (ops.length === 0) return;
      // IndexedDB copies are taken from the values as they stand when the commit is made, so the
      // copy is exact whatever kind the value is.
      var writes = [];
      ops.forEach(function(op) {
        if (op[0] === 'copy') {
          if (QuadrilleStore.values.has(op[1])) writes.push(['put', op[2], QuadrilleStore.values.get(op[1])]);
        } else {
          writes.push(op);
        }
        QuadrilleStore.apply(op);
      });
      if (QuadrilleStore.kind === QuadrilleStore.INDEXED_DB) {
        QuadrilleStore.writeIndexedDb(writes);
      } else if (QuadrilleStore.kind === QuadrilleStore.LOCAL_STORAGE) {
        try {
          window.localStorage.setItem(QuadrilleStore.localStorageKey,
                                      JSON.stringify(Array.from(QuadrilleStore.values.entries())));
          QuadrilleStore.setProblem('');
        } catch (e) {
          QuadrilleStore.setProblem(e && e.name === 'QuotaExceededError'
                                        ? 'the browser\'s storage for this page is full'
                                        : 'the browser refused to store it (' + e + ')');
        }
      }
    },

    // One transaction per commit, so a batch is kept whole or not at all. Strict durability:
    // the browser reports it complete once it is on the disk.
    writeIndexedDb: function(writes) {
      var db = QuadrilleStore.db;
      if (!db) {
        QuadrilleStore.setProblem('the browser closed the saved game\'s storage');
        return;
      }
      var transaction;
      try {
        transaction = db.transaction(QuadrilleStore.objectStore, 'readwrite', {durability: 'strict'});
        var store = transaction.objectStore(QuadrilleStore.objectStore);
        writes.forEach(function(w) {
          if (w[0] === 'put') store.put(w[2], w[1]);
          else store.delete(w[1]);
        });
      } catch (e) {
        if (transaction) {
          try { transaction.abort(); } catch (ignored) {}
        }
        QuadrilleStore.setProblem('the browser refused to store it (' + e + ')');
        return;
      }
      QuadrilleStore.writing++;
      transaction.oncomplete = function() {
        QuadrilleStore.writing--;
        QuadrilleStore.setProblem('');
      };
      transaction.onabort = function() {
        QuadrilleStore.writing--;
        var error = transaction.error;
        QuadrilleStore.setProblem(error && error.name === 'QuotaExceededError'
                                      ? 'the browser\'s storage for this page is full'
                                      : 'the browser could not store it (' + error + ')');
      };
    }
  },

  quadrille_store_kind__deps: ['$QuadrilleStore'],
  quadrille_store_kind: function() {
    return QuadrilleStore.kind;
  },

  // Why the store is not IndexedDB ('' when it is), malloc'd for the caller to free.
  quadrille_store_note__deps: ['$QuadrilleStore'],
  quadrille_store_note: function() {
    return QuadrilleStore.allocate(QuadrilleStore.note);
  },

  // Every stored key as JSON, [[key, kind, value], ...] (kind as in kindOf; an 'o' has no value),
  // malloc'd for the caller to free.
  quadrille_store_snapshot__deps: ['$QuadrilleStore'],
  quadrille_store_snapshot: function() {
    var entries = [];
    QuadrilleStore.values.forEach(function(value, key) {
      if (typeof key !== 'string') return;
      var kind = QuadrilleStore.kindOf(value);
      entries.push(kind === 'o' ? [key, kind] : [key, kind, value]);
    });
    return QuadrilleStore.allocate(JSON.stringify(entries));
  },

  quadrille_store_put_int__deps: ['$QuadrilleStore'],
  quadrille_store_put_int: function(key, value) {
    QuadrilleStore.pending.push(['put', UTF8ToString(key), value]);
  },

  quadrille_store_put_text__deps: ['$QuadrilleStore'],
  quadrille_store_put_text: function(key, text, length) {
    QuadrilleStore.pending.push(['put', UTF8ToString(key), UTF8ToString(text, length)]);
  },

  quadrille_store_delete__deps: ['$QuadrilleStore'],
  quadrille_store_delete: function(key) {
    QuadrilleStore.pending.push(['delete', UTF8ToString(key)]);
  },

  quadrille_store_copy__deps: ['$QuadrilleStore'],
  quadrille_store_copy: function(from, to) {
    QuadrilleStore.pending.push(['copy', UTF8ToString(from), UTF8ToString(to)]);
  },

  quadrille_store_commit__deps: ['$QuadrilleStore'],
  quadrille_store_commit: function() {
    QuadrilleStore.commit();
  },

  quadrille_store_problem_version__deps: ['$QuadrilleStore'],
  quadrille_store_problem_version: function() {
    return QuadrilleStore.problemVersion;
  },

  quadrille_store_problem__deps: ['$QuadrilleStore'],
  quadrille_store_problem: function() {
    return QuadrilleStore.allocate(QuadrilleStore.problem);
  }
});
