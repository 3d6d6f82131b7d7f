// Runs before the game's main(): decides whether this tab owns the saves, then mounts the data
// folder on IndexedDB and loads it, so the save files and preferences of the last visit are
// there when the game state is made. Module.ruvaStorage writes the folder back (the game asks
// after each frame that saved).
// One tab at a time owns the saves (a Web Lock held for the page's life, else a
// BroadcastChannel handshake); any other tab plays from what it loaded and writes nothing.
// A write-back is one IndexedDB transaction, all or nothing: it writes what changed since the
// last one and removes only files this tab removed, and it writes nothing once IndexedDB holds
// a newer save set (saves.set's generation) than this tab loaded or wrote.
// When IndexedDB is missing, blocked, full or fails a write, the game still plays from memory,
// the page is told once (Module.onStorageTrouble) and what IndexedDB holds is never replaced
// by a folder that did not load; a failed write-back is tried again until one succeeds.
(function() {
    var root = '/data';
    var folder = root + '/ruvalife';
    // Written last in each save: its generation grows by one with every save of the set.
    var manifest = folder + '/saves.set';
    // A load that has not answered by then is taken as blocked: the game starts without it.
    var kLoadWaitMs = 5000;
    var kRetryMs = 3000;
    var kLockName = 'ruvalife-saves';
    // A page being reloaded may hold the lock a moment after the new one starts.
    var kLockWaitMs = 1500;
    // How long a start without Web Locks waits for an owning tab to answer.
    var kAnswerWaitMs = 300;
    var storage = {
        root: root,
        loaded: false,   // the folder came from IndexedDB (false: memory only this visit)
        owner: null,     // this tab owns the saves (decided before main)
        heldElsewhere: false,  // another tab owns them or wrote a newer set: nothing is written
        halted: null,    // why write-backs stopped for good ('elsewhere', 'crashed')
        generation: 0,   // saves.set's generation as this tab loaded or last wrote it
        known: {},       // path -> modification time of this tab's folder at the last look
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

        // From now on nothing is written to IndexedDB (a write-back under way is dropped).
        halt: function(why) {
            if (storage.halted === null) {
                storage.halted = why;
            }
            clearTimeout(storage.retry);
            storage.retry = null;
        },

        sync: function() {
            // A folder that did not load must not replace what IndexedDB still holds.
            if (!storage.loaded || !storage.owner || storage.halted !== null) {
                return;
            }
            if (storage.busy) {
                storage.again = true;
                return;
            }
            var now, entries;
            try {
                now = look();
                entries = snapshot(Object.keys(now).filter(function(path) {
                    return storage.known[path] !== now[path];
                }));
            } catch (e) {
                return storage.failed(e);
            }
            var removed = Object.keys(storage.known).filter(function(path) {
                return !(path in now);
            });
            if (entries.length === 0 && removed.length === 0) {
                return;
            }
            storage.busy = true;
            clearTimeout(storage.retry);
            storage.retry = null;
            var generation = localGeneration();
            writeBack(entries, removed, function(error) {
                storage.busy = false;
                if (error === null) {
                    storage.syncs++;
                    storage.known = now;
                    storage.generation = generation;
                } else if (error === kNewer) {
                    storage.halt('elsewhere');
                    tellHeldElsewhere();
                } else if (storage.halted === null) {
                    storage.failed(error);
                }
                if (storage.again) {
                    storage.again = false;
                    storage.sync();
                }
                if (!storage.busy) {
                    var waiting = storage.waiters;
                    storage.waiters = [];
                    waiting.forEach(function(resolve) { resolve(); });
                }
            });
        },

        // Nothing of this write-back was kept; the next try writes it again.
        failed: function(error) {
            storage.failures++;
            storage.report('write', error);
            clearTimeout(storage.retry);
            storage.retry = setTimeout(storage.sync, kRetryMs);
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
            try {
                return FS.readFile(folder + '/' + name);
            } catch (e) {
                return null;
            }
        },
    };
    Module['ruvaStorage'] = storage;

    // The answer of a write-back that found a newer save set in IndexedDB.
    var kNewer = 'IndexedDB holds a newer save set';

    var tellHeldElsewhere = function() {
        err('the saves are owned by another tab: this one writes none');
        storage.heldElsewhere = true;
        if (typeof Module['onHeldElsewhere'] === 'function') {
            Module['onHeldElsewhere']();
        }
    };

    // Every entry of the folder with its modification time; half-written temporary files
    // of an atomic save are not worth keeping.
    var look = function() {
        var found = {};
        IDBFS.getLocalSet({mountpoint: root}, function(error, set) {
            if (error) {
                throw error;  // to the caller: getLocalSet answers at once
            }
            Object.keys(set.entries).forEach(function(path) {
                if (!/\.tmp$/.test(path)) {
                    found[path] = set.entries[path]['timestamp'].getTime();
                }
            });
        });
        return found;
    };

    // The entries as they are now, so that frames run while the write-back waits change
    // nothing it writes.
    var snapshot = function(paths) {
        return paths.sort().map(function(path) {
            var entry = null;
            IDBFS.loadLocalEntry(path, function(error, loaded) {
                if (error) {
                    throw error;
                }
                entry = loaded;
            });
            if (entry['contents']) {
                entry['contents'] = entry['contents'].slice();
            }
            return {path: path, entry: entry};
        });
    };

    // The generation a saves.set text names; 0 when there is none.
    var generationOf = function(bytes) {
        if (!bytes) {
            return 0;
        }
        var view = new Uint8Array(bytes.buffer, bytes.byteOffset, bytes.byteLength);
        var found = /^generation (\d+)\s*$/m.exec(new TextDecoder().decode(view));
        return found ? Number(found[1]) : 0;
    };
    var localGeneration = function() {
        return generationOf(storage.readFile('saves.set'));
    };

    // Puts `entries` and deletes `removed` in one transaction unless IndexedDB's saves.set is
    // newer than this tab's; done(null) once it is committed, done(why) when nothing was kept.
    // The requests are made here rather than through IDBFS's store helpers, which mark a
    // failed request handled and so let the rest of the transaction commit.
    var writeBack = function(entries, removed, done) {
        IDBFS.getDB(root, function(error, db) {
            if (error) {
                return done(error);
            }
            var transaction;
            try {
                transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
            } catch (e) {
                return done(e);
            }
            var why = null;
            var fail = function(reason) {
                if (why === null) {
                    why = reason;
                    transaction.abort();
                }
            };
            transaction.oncomplete = function() { done(null); };
            transaction.onabort = function() {
                done(why !== null ? why : String(transaction.error));
            };
            var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
            store.get(manifest).onsuccess = function(event) {
                var held = event.target.result;
                if (storage.halted !== null) {
                    return fail('halted');
                }
                if (generationOf(held && held['contents']) > storage.generation) {
                    return fail(kNewer);
                }
                try {
                    entries.forEach(function(e) { store.put(e.entry, e.path); });
                    // Files before the folders that held them.
                    removed.sort().reverse().forEach(function(path) { store.delete(path); });
                } catch (e) {
                    fail(e);
                }
            };
        });
    };

    // Web Locks: the lock is held until the page is gone. A start that finds it taken waits a
    // moment for a page being reloaded to let go.
    var claimWithLock = function(decide) {
        var hold = function() {
            decide(true);
            return new Promise(function() {});
        };
        navigator.locks.request(kLockName, {ifAvailable: true}, function(lock) {
            if (lock) {
                return hold();
            }
            var give = new AbortController();
            var timer = setTimeout(function() { give.abort(); }, kLockWaitMs);
            navigator.locks.request(kLockName, {signal: give.signal}, function(lock) {
                clearTimeout(timer);
                return hold();
            }).catch(function() { decide(false); });
            return null;
        }).catch(function(e) {
            err('no Web Locks here (' + e + ')');
            claim(decide, false);
        });
    };

    // Without Web Locks: the start asks on a channel and an owning tab answers. Of two tabs
    // starting together, the one that asked with the smaller number owns.
    var claimWithChannel = function(decide) {
        var channel = new BroadcastChannel(kLockName);
        var me = Math.random();
        var mine = null;
        var settle = function(owner) {
            if (mine === null) {
                mine = owner;
                if (!owner) {
                    channel.close();
                }
                decide(owner);
            }
        };
        channel.onmessage = function(event) {
            var message = event.data || {};
            if (message.ask !== undefined && mine === true) {
                channel.postMessage({held: true});
            } else if (message.held || (message.ask < me && mine === null)) {
                settle(false);
            }
        };
        channel.postMessage({ask: me});
        setTimeout(function() { settle(true); }, kAnswerWaitMs);
    };

    // Decides once whether this tab owns the saves; with neither way to ask, it does.
    var claim = function(decide, locks) {
        if (locks && typeof navigator !== 'undefined' && navigator.locks) {
            claimWithLock(decide);
        } else if (typeof BroadcastChannel === 'function') {
            claimWithChannel(decide);
        } else {
            decide(true);
        }
    };

    var hasIndexedDb = function() {
        try {
            return typeof indexedDB !== 'undefined' && indexedDB !== null;
        } catch (e) {
            return false;  // some private modes throw on the mere look
        }
    };

    // Loads the folder from IndexedDB, then lets main() run.
    var load = function(start) {
        var waiting = true;
        var go = function() {
            if (waiting) {
                waiting = false;
                start();
            }
        };
        var timer = setTimeout(function() {
            if (waiting) {
                storage.report('blocked', 'IndexedDB did not answer');
                go();
            }
        }, kLoadWaitMs);
        FS.syncfs(true, function(error) {
            clearTimeout(timer);
            if (!waiting) {
                return;  // too late: the game runs on its own folder now
            }
            try {
                if (error) {
                    throw error;
                }
                storage.known = look();
                storage.generation = localGeneration();
                storage.loaded = true;
            } catch (e) {
                storage.report('unavailable', 'cannot load: ' + e);
            }
            go();
        });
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
        var decided = false;
        claim(function(owner) {
            if (decided) {
                return;
            }
            decided = true;
            storage.owner = owner;
            // Loaded either way: a tab that does not own the saves still plays from them.
            load(function() {
                if (!owner) {
                    tellHeldElsewhere();
                }
                removeRunDependency('ruva-storage');
            });
        }, true);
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
