// Runs before the game's main(): mounts the data folder on IndexedDB and loads it, so the
// save files and preferences of the last visit are there when the game state is made.
// Module.ruvaStorage writes the folder back (the game asks after each frame that saved).
// When IndexedDB is missing, blocked, full or fails a write, the game still plays from memory,
// the page is told once (Module.onStorageTrouble) and what IndexedDB holds is never replaced
// by a folder that did not load; a failed write-back is tried again until one succeeds.
(function() {
    var root = '/data';
    // A load that has not answered by then is taken as blocked: the game starts without it.
    var kLoadWaitMs = 5000;
    var kRetryMs = 3000;
    var storage = {
        root: root,
        loaded: false,   // the folder came from IndexedDB (false: memory only this visit)
        syncs: 0,        // write-backs finished
        failures: 0,
        trouble: null,   // why saving is not possible ('unavailable', 'blocked', 'write')
        busy: false,
        again: false,    // asked for while a write-back was running
        retry: null,     // the timer of the next try after a failed write-back
        waiters: [],

        // Tells the page once per visit that progress may not be kept.
        report: function(why, detail) {
            err('the save files cannot be kept in this browser (' + why + '): ' + detail);
            if (storage.trouble === null) {
                storage.trouble = why;
                if (typeof Module['onStorageTrouble'] === 'function') {
                    Module['onStorageTrouble'](why);
                }
            }
        },

        sync: function() {
            // A folder that did not load must not replace what IndexedDB still holds.
            if (!storage.loaded) {
                return;
            }
            if (storage.busy) {
                storage.again = true;
                return;
            }
            storage.busy = true;
            clearTimeout(storage.retry);
            storage.retry = null;
            FS.syncfs(false, function(error) {
                storage.busy = false;
                if (error) {
                    storage.failures++;
                    storage.report('write', error);
                    // IndexedDB keeps each file whole; the next try writes what is newer.
                    storage.retry = setTimeout(storage.sync, kRetryMs);
                } else {
                    storage.syncs++;
                }
                if (storage.again) {
                    storage.again = false;
                    storage.sync();
                    return;
                }
                var waiting = storage.waiters;
                storage.waiters = [];
                waiting.forEach(function(resolve) { resolve(); });
            });
        },

        // Resolves when no write-back is running or waiting.
        settled: function() {
            if (!storage.busy) {
                return Promise.resolve();
            }
            return new Promise(function(resolve) { storage.waiters.push(resolve); });
        },

        // A file of the data folder as bytes, or null when it is not there.
        readFile: function(name) {
            var path = root + '/ruvalife/' + name;
            try {
                return FS.readFile(path);
            } catch (e) {
                return null;
            }
        },
    };
    Module['ruvaStorage'] = storage;

    var hasIndexedDb = function() {
        try {
            return typeof indexedDB !== 'undefined' && indexedDB !== null;
        } catch (e) {
            return false;  // some private modes throw on the mere look
        }
    };

    var mount = function() {
        FS.mkdir(root);
        // The engine's default data folder is $XDG_DATA_HOME/ruvalife; the packed content
        // (scripts/web-build.sh) is at /content.
        ENV['XDG_DATA_HOME'] = root;
        ENV['RUVA_CONTENT'] = '/content';
        if (!hasIndexedDb()) {
            // The folder stays in memory for this visit.
            storage.report('unavailable', 'no IndexedDB');
            return;
        }
        FS.mount(IDBFS, {}, root);
        addRunDependency('ruva-storage');
        var waiting = true;
        var start = function() {
            if (waiting) {
                waiting = false;
                removeRunDependency('ruva-storage');
            }
        };
        var timer = setTimeout(function() {
            if (waiting) {
                storage.report('blocked', 'IndexedDB did not answer');
                start();
            }
        }, kLoadWaitMs);
        FS.syncfs(true, function(error) {
            clearTimeout(timer);
            if (!waiting) {
                return;  // too late: the game runs on its own folder now
            }
            if (error) {
                storage.report('unavailable', 'cannot load: ' + error);
            } else {
                storage.loaded = true;
            }
            start();
        });
    };
    var before = Module['preRun'] || [];
    Module['preRun'] = [mount].concat(typeof before === 'function' ? [before] : before);

    // The runtime stays up after main() returns, so the page hears of a failed start here.
    var after = Module['postRun'] || [];
    Module['postRun'] = (typeof after === 'function' ? [after] : after).concat(function() {
        if (EXITSTATUS && typeof Module['onExit'] === 'function') {
            Module['onExit'](EXITSTATUS);
        }
    });

    // A last write-back when the tab goes to the background or closes.
    document.addEventListener('visibilitychange', function() {
        if (document.visibilityState === 'hidden') {
            storage.sync();
        }
    });
})();
