// Runs before the game's main(): mounts the data folder on IndexedDB and loads it, so the
// save files and preferences of the last visit are there when the game state is made.
// Module.ruvaStorage writes the folder back (the game asks after each frame that saved).
(function() {
    var root = '/data';
    var storage = {
        root: root,
        loaded: false,   // the folder came from IndexedDB (false: memory only this visit)
        syncs: 0,        // write-backs finished
        failures: 0,
        busy: false,
        again: false,    // asked for while a write-back was running
        waiters: [],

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
            FS.syncfs(false, function(error) {
                storage.busy = false;
                if (error) {
                    storage.failures++;
                    err('cannot write the save files to IndexedDB: ' + error);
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

    var mount = function() {
        FS.mkdir(root);
        FS.mount(IDBFS, {}, root);
        // The engine's default data folder is $XDG_DATA_HOME/ruvalife; the packed content
        // (scripts/web-build.sh) is at /content.
        ENV['XDG_DATA_HOME'] = root;
        ENV['RUVA_CONTENT'] = '/content';
        addRunDependency('ruva-storage');
        FS.syncfs(true, function(error) {
            if (error) {
                err('cannot load the save files from IndexedDB, playing without them: ' + error);
            } else {
                storage.loaded = true;
            }
            removeRunDependency('ruva-storage');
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
