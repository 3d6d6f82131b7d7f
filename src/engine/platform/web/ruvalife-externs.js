// Names the page (web/index.html), its tests and the game's script share: the script is
// minified with its property names shortened, and these must stay as written.
/** @externs */

var ruvaShared = {};
// Set or read on the page's Module object.
ruvaShared.onFirstFrame;
ruvaShared.onStorageTrouble;
ruvaShared.onHeldElsewhere;
ruvaShared.onExit;
ruvaShared.ruvaActed;
ruvaShared.ruvaPicked;
ruvaShared.ruvaPersisted;
ruvaShared.ruvaStorage;
// Set or read on the window.
ruvaShared.ruvaSafeArea;
ruvaShared.ruvaSafeAreaOverride;
ruvaShared.ruvaStateDump;
ruvaShared.ruvaTestDelivered;
ruvaShared.ruvaUiSurvey;
// Module.ruvaStorage: the page and the tests read its state and call its methods by name.
ruvaShared.root;
ruvaShared.loaded;
ruvaShared.owner;
ruvaShared.heldElsewhere;
ruvaShared.halted;
ruvaShared.generation;
ruvaShared.known;
ruvaShared.syncs;
ruvaShared.failures;
ruvaShared.trouble;
ruvaShared.busy;
ruvaShared.again;
ruvaShared.retry;
ruvaShared.waiters;
ruvaShared.report;
ruvaShared.halt;
ruvaShared.sync;
ruvaShared.failed;
ruvaShared.settled;
ruvaShared.readFile;
// Web Locks, which the minifier's own list of browser names lacks.
ruvaShared.locks;
ruvaShared.ifAvailable;
// The tabs' save-owner handshake: tabs of two builds must still understand each other.
ruvaShared.ask;
ruvaShared.held;
// The screen reader's state, as the game writes it in JSON.
ruvaShared.lang;
ruvaShared.buttons;
ruvaShared.focus;
ruvaShared.id;
ruvaShared.label;
ruvaShared.on;
ruvaShared.rect;
// The file system's calls the browser tests make through Module.FS.
ruvaShared.unlink;
ruvaShared.mkdirTree;
ruvaShared.writeFile;
