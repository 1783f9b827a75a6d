// The page side of the browser front-end: starts the module on the page's canvas, hands it
// pointer, key, size and visibility events, runs its frames on requestAnimationFrame only while
// it wants them, keeps what a screen reader reads (real controls for the parts the module reads
// out, a queue of news for the live region), and starts sound on the first touch. It knows
// nothing of the game: the module decides what a tap or a key does, and what is read.
//
// The page provides #stage > canvas, #board, #covers, #live, #heard, #message and #splash;
// yarisma.js defines createYarisma. window.yarisma.state() is a read-only query of what is
// shown, for tests.
(function () {
  'use strict';

  const canvas = document.getElementById('canvas');
  const stage = document.getElementById('stage');
  const message = document.getElementById('message');

  // The page's own picture until the game's first frame is drawn.
  function endSplash() {
    const splash = document.getElementById('splash');
    if (splash) splash.remove();
  }

  function say(text) {
    message.textContent = text;
    message.hidden = false;
  }

  // The module throws and catches its errors by WebAssembly's own exceptions (Chrome 95,
  // Firefox 100, Safari 15.2 on); this one-function module with a try block tells an older engine.
  const nativeExceptions = () =>
    WebAssembly.validate(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1,
                                         0, 10, 7, 1, 5, 0, 6, 64, 11, 11]));
  if (typeof WebAssembly !== 'object' || typeof createYarisma !== 'function' ||
      !nativeExceptions()) {
    say('Bu tarayıcı oyunu çalıştıramıyor: WebAssembly gerekir. Güncel bir tarayıcıyla açın.');
    return;
  }

  // The window's key names, by the key's place on the keyboard: a Turkish layout's I key is
  // still "I", and the keypad's digits are digits.
  function keyName(e) {
    const code = e.code || '';
    if (/^Key[A-Z]$/.test(code)) return code.slice(3);
    if (/^(Digit|Numpad)[0-9]$/.test(code)) return code.slice(-1);
    if (/^F[0-9]{1,2}$/.test(code)) return code;
    switch (code) {
      case 'Enter':
      case 'NumpadEnter':
        return 'Return';
      case 'Escape':
        return 'Escape';
      case 'Space':
        return 'Space';
      case 'Backspace':
        return 'Backspace';
      case 'ArrowUp':
        return 'Up';
      case 'ArrowDown':
        return 'Down';
      case 'ArrowLeft':
        return 'Left';
      case 'ArrowRight':
        return 'Right';
      default:
        return e.key === 'GoBack' || e.key === 'BrowserBack' ? 'Escape' : '';
    }
  }

  // What a screen reader reads. The module hands over the screen's parts in reading order, each
  // with a role and its words; each becomes a real element that stays while its part is shown,
  // over the widget it reads, invisible. A cover (a panel, the pause, an advert) takes the focus
  // on its first control and hides the board from the reader; when it goes, the focus goes back
  // to where it was. News is queued for one polite live region.
  const tags = { heading: 'h1', text: 'p', status: 'p', list: 'ul', item: 'li', button: 'button',
                 toggle: 'button', dialog: 'section' };

  function reader(press) {
    const board = document.getElementById('board');
    const covers = document.getElementById('covers');
    const announce = announcer();
    let elements = new Map();  // part id -> its element
    let cover = '';            // the shown cover's id
    let opener = null;         // what had the focus before the cover came
    let wanted = '';           // a part to focus once the cover is gone
    let titles = 0;
    let origin = null;         // the canvas's place on the page, for this showing

    function element(part, kept, inCover) {
      const tag = part.role === 'heading' && inCover ? 'h2' : tags[part.role] || 'p';
      let e = kept.get(part.id);
      if (!e || e.localName !== tag) {
        e = document.createElement(tag);
        e.dataset.part = part.id;
        if (tag === 'button') {
          e.type = 'button';
          e.addEventListener('click', () => press(e.dataset.part));
        }
        if (part.role === 'heading') e.tabIndex = -1;
        if (part.role === 'status') {
          // Read when the player goes to it; the countdown's news comes through the queue.
          e.setAttribute('role', 'status');
          e.setAttribute('aria-live', 'off');
        }
        if (part.role === 'dialog') {
          e.setAttribute('role', 'dialog');
          e.setAttribute('aria-modal', 'true');
          const title = document.createElement('h2');
          title.id = 'baslik-' + ++titles;
          e.setAttribute('aria-labelledby', title.id);
          e.append(title, document.createElement('div'));
        }
      }
      kept.delete(part.id);
      elements.set(part.id, e);
      if (part.role === 'dialog') {
        if (e.firstChild.textContent !== part.text) e.firstChild.textContent = part.text;
        fill(e.lastChild, part.items || [], kept, true);
      } else if (part.role === 'list') {
        e.setAttribute('aria-label', part.text);
        fill(e, part.items || [], kept, inCover);
      } else if (e.textContent !== part.text) {
        e.textContent = part.text;
      }
      if (part.disabled) e.setAttribute('aria-disabled', 'true');
      else e.removeAttribute('aria-disabled');
      if (part.role === 'toggle') e.setAttribute('aria-pressed', part.on ? 'true' : 'false');
      if (part.role === 'item') {
        if (part.on) e.setAttribute('aria-current', 'step');
        else e.removeAttribute('aria-current');
      }
      // Over its widget, for finding by touch; a part with no place is read in order only.
      // What is written already is not written again: a written style is a style to work out.
      if (part.rect) {
        const [x, y, w, h] = part.rect;
        if (e.className !== 'over') e.className = 'over';
        place(e.style, 'left', origin.left + x);
        place(e.style, 'top', origin.top + y);
        place(e.style, 'width', w);
        place(e.style, 'height', h);
      } else if (e.className !== 'hidden-text') {
        e.className = 'hidden-text';
        e.removeAttribute('style');
      }
      return e;
    }

    // The parts into `into`, in order. What is gone goes first, so that what stays is moved
    // only when the order changed: a moved element loses the focus.
    function fill(into, parts, kept, inCover) {
      const wanted = parts.map((part) => element(part, kept, inCover));
      const staying = new Set(wanted);
      for (const child of [...into.children]) if (!staying.has(child)) child.remove();
      wanted.forEach((e, i) => {
        if (into.children[i] !== e) into.insertBefore(e, into.children[i] || null);
      });
    }

    function focus(id) {
      const e = elements.get(id);
      if (e && e.isConnected) e.focus();
    }

    function place(style, side, px) {
      const value = px + 'px';
      if (style[side] !== value) style[side] = value;
    }

    function show(parts) {
      // Read once, before anything is written: a read after a write lays the page out again.
      origin = canvas.getBoundingClientRect();
      const had = document.activeElement;
      const kept = elements;
      elements = new Map();
      fill(board, parts.filter((p) => p.role !== 'dialog'), kept, false);
      // Only the cover on top is read; a panel under the pause waits behind it.
      const top = parts.filter((p) => p.role === 'dialog').slice(-1);
      fill(covers, top, kept, true);
      const now = top.length > 0 ? top[0].id : '';
      if (now === cover) {
        if (had !== document.activeElement && had && had.isConnected) had.focus();
        return;
      }
      if (cover === '') opener = board.contains(had) ? had : null;
      board.inert = now !== '';
      if (now !== '') {
        const first = covers.querySelector('button');
        if (first) first.focus();
      } else if (wanted !== '') {
        focus(wanted);
      } else if (opener && opener.isConnected) {
        opener.focus();
      }
      if (now === '') wanted = '';
      cover = now;
    }

    return (reading) => {
      if (reading.parts) show(reading.parts);
      for (const line of reading.say) announce(line);
      if (reading.focus) {
        if (cover === '') focus(reading.focus);
        else wanted = reading.focus;
      }
    };
  }

  // One polite live region, fed from a queue: each line stays until it can have been read (at
  // ?okuma= characters a second, 15 unless set), so no line is replaced before it is heard.
  // What was said, and for how long, is kept in #heard, in order.
  function announcer() {
    const live = document.getElementById('live');
    const heard = document.getElementById('heard');
    const asked = Number(new URLSearchParams(location.search).get('okuma'));
    const rate = asked >= 5 && asked <= 500 ? asked : 15;
    const queue = [];
    let timer = 0;
    let current = null;
    function next() {
      timer = 0;
      const now = performance.now();
      if (current) current.dataset.end = String(Math.round(now));
      current = null;
      const text = queue.shift();
      if (text === undefined) return;
      const line = document.createElement('p');
      line.textContent = text;
      live.replaceChildren(line);
      const hold = Math.round(500 + (text.length * 1000) / rate);
      current = document.createElement('li');
      current.textContent = text;
      current.dataset.start = String(Math.round(now));
      current.dataset.hold = String(hold);
      heard.append(current);
      while (heard.children.length > 500) heard.firstChild.remove();
      timer = setTimeout(next, hold);
    }
    return (text) => {
      queue.push(text);
      if (!timer) next();
    };
  }

  const audio = { context: null, clips: {} };

  function start(module) {
    let scheduled = false;
    let timer = 0;
    let firstFrame = true;
    let stopped = false;

    // The display's frames: when the last began, and how far apart they are (the shortest
    // gap seen between two frames in a row, a 60 Hz display's until one is seen).
    let frameAt = -1;
    let period = 1000 / 60;
    let chained = false;

    // A wait ends at a display frame: the first one that begins after the wait is over. The page
    // wakes half a frame before it, so that the frame asked for then is that one; woken at the
    // wait's very end, it would miss it whenever the end falls just before a frame begins.
    function wakeAfter(ms) {
      const due = performance.now() + ms;
      let wakeIn = ms;
      if (frameAt >= 0) {
        // The period is measured from times the browser rounds (to 0.1 ms): a wait that ends
        // just before a frame must not be reckoned to end just after it, and wake at that frame.
        const frame = frameAt + Math.ceil((due - frameAt) / period - 0.02) * period;
        wakeIn = Math.min(ms, frame - period / 2 - performance.now());
      }
      clearTimeout(timer);
      timer = setTimeout(wake, Math.max(0, wakeIn));
    }

    // Frames only while something changes: the module says when it next has work.
    function tick(now) {
      scheduled = false;
      if (chained && now - frameAt > 2 && now - frameAt < period) period = Math.max(now - frameAt, 4);
      frameAt = now;
      if (firstFrame) performance.mark('yarisma-frame');
      const next = module._yarisma_frame(now);
      if (firstFrame) {
        firstFrame = false;
        performance.mark('yarisma-first-frame');
        endSplash();
      }
      if (next < 0) {
        stop();
      } else if (next <= 1 / 60) {
        chained = true;
        wake();
        return;
      } else if (Number.isFinite(next)) {
        wakeAfter(next * 1000);
      }
      chained = false;
    }
    function wake() {
      if (scheduled || stopped || document.hidden) return;
      scheduled = true;
      requestAnimationFrame(tick);
    }
    module.wake = wake;
    function stop() {
      // The game asked to quit; a page cannot close itself unless it opened itself.
      stopped = true;
      window.close();
      say('Oyun kapandı. Yeniden oynamak için dokunun.');
      message.addEventListener('click', () => location.reload(), { once: true });
    }

    function resize() {
      const r = stage.getBoundingClientRect();
      module._yarisma_resize(r.width, r.height, window.devicePixelRatio || 1);
      wake();
    }

    function firstTouch() {
      if (audio.context === null) {
        const Context = window.AudioContext || window.webkitAudioContext;
        try {
          audio.context = new Context();
          audio.context.resume().catch(() => {});
        } catch (e) {
          audio.context = false;
          console.info('yarisma: no sound (' + e + ')');
        }
        if (audio.context) module._yarisma_first_touch();
      }
    }

    function pointer(phase) {
      return (e) => {
        if (phase === 0) firstTouch();
        const r = canvas.getBoundingClientRect();
        module._yarisma_pointer(phase, e.pointerId, e.clientX - r.left, e.clientY - r.top);
        e.preventDefault();
        wake();
      };
    }
    canvas.addEventListener('pointerdown', pointer(0));
    canvas.addEventListener('pointerup', pointer(1));
    canvas.addEventListener('pointercancel', pointer(2));
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());

    document.addEventListener('keydown', (e) => {
      if (e.repeat || e.ctrlKey || e.altKey || e.metaKey) return;
      const name = keyName(e);
      if (name === '') return;
      // Enter and Space press the focused control, as a screen reader does; every other key is
      // the game's, whatever has the focus.
      if ((name === 'Return' || name === 'Space') && e.target instanceof HTMLButtonElement) return;
      // A key the player did not press (the Android package's back key, sent in by its
      // activity) may not start sound: the context it made would stay suspended for good.
      if (e.isTrusted) firstTouch();
      module.ccall('yarisma_key', null, ['string'], [name]);
      e.preventDefault();
      wake();
    });

    document.addEventListener('visibilitychange', () => {
      module._yarisma_hidden(document.hidden ? 1 : 0);
      if (!document.hidden) wake();
    });
    window.addEventListener('pagehide', () => module._yarisma_hidden(1));
    window.addEventListener('pageshow', () => {
      module._yarisma_hidden(document.hidden ? 1 : 0);
      wake();
    });

    module.onReading = reader((id) => {
      firstTouch();
      module.ccall('yarisma_press', null, ['string'], [id]);
      wake();
    });

    // The state query names the right option: only a page its tests opened has it (they set
    // window.yarismaTestHooks before the page's scripts run), never the page a player opens.
    const hooks = {
      upper: (culture, text) =>
        module.ccall('yarisma_upper', 'string', ['string', 'string'], [culture, text]),
    };
    if (window.yarismaTestHooks === true) {
      hooks.state = () => JSON.parse(module.UTF8ToString(module._yarisma_state()));
    }
    window.yarisma = Object.freeze(hooks);

    new ResizeObserver(resize).observe(stage);
    window.addEventListener('orientationchange', resize);
    module._yarisma_hidden(document.hidden ? 1 : 0);
    resize();
  }

  // Desynchronized: a frame's drawing reaches the screen without the page's whole canvas
  // being handed to the compositor again, a third of the main thread's cost of a small change.
  const ctx2d = canvas.getContext('2d', { alpha: false, desynchronized: true });
  // The canvas takes its size while the module compiles; the module keeps this size when it is
  // the one it wants, and lays its first scene out for it. Nothing is drawn before the first
  // frame: a drawing here is handed to the compositor whole, a frame's work for a picture
  // nobody sees under the splash.
  const firstSize = (() => {
    const r = stage.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    canvas.width = Math.max(1, Math.round(r.width * ratio));
    canvas.height = Math.max(1, Math.round(r.height * ratio));
    return { width: r.width, height: r.height, ratio: ratio };
  })();
  // The first touch of the page's storage opens it, a millisecond the game's start would wait
  // for; opened here it overlaps the compiling. A storage that cannot be opened is the game's
  // to report, later.
  try {
    void window.localStorage.length;
  } catch (e) {}
  const fonts = document.fonts
    ? Promise.all([document.fonts.load('20px "Yarisma Sans"'),
                   document.fonts.load('bold 20px "Yarisma Sans"')]).catch(() => {})
    : Promise.resolve();
  // The page began compiling the module early; if it could not (a host that does not send
  // application/wasm), the loader fetches and compiles it itself.
  function instantiateWasm(imports, receive) {
    window.yarismaModule
      .then((compiled) =>
        WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled)))
      .catch((e) => {
        console.info('yarisma: compiling the module late (' + e + ')');
        return fetch('yarisma.wasm')
          .then((response) => response.arrayBuffer())
          .then((bytes) => WebAssembly.instantiate(bytes, imports))
          .then((result) => receive(result.instance, result.module));
      })
      .catch(failed);
    return {};
  }
  // main is called here, not by the loader, whose end-of-main exit unwinds by a thrown value.
  const options = { ctx2d: ctx2d, audio: audio, canvas: canvas, firstSize: firstSize,
                    noInitialRun: true };
  if (window.yarismaModule) options.instantiateWasm = instantiateWasm;
  function failed(e) {
    console.error('yarisma: the game cannot start (' + e + ')');
    say('Oyun başlatılamadı. Sayfayı yenileyin.');
  }
  // The module compiles while the fonts arrive; the first frame needs both.
  // The start's two parts, for the start's bench: a mark costs a microsecond.
  const running = createYarisma(options).then((module) => {
    performance.mark('yarisma-main');
    module._main(0, 0);
    performance.mark('yarisma-main-end');
    return module;
  });
  Promise.all([running, fonts])
    .then(([module]) => start(module))
    .catch(failed);
})();
