// The page around the game: isolation first (threads need shared memory), then the program,
// its frames on the canvas, the keyboard, message boxes, the title and the end of the game.
'use strict';

const canvas = document.getElementById('screen');
// Desynchronized: a changed canvas goes to the screen without the page's next paint and commit,
// which saves the browser about a quarter of what each frame costs it.
const context = canvas.getContext('2d', { alpha: false, desynchronized: true });
const dialog = document.getElementById('dialog');
const notice = document.getElementById('notice');
const ended = document.getElementById('ended');

// Keys go to the program once it runs, to the message box while one is up, and nowhere after
// the end.
let running = false;
let dialogOpen = false;
let gameOver = false;
let firstFrameDrawn = false;

// Whole-number scales while the screen fits above the bar; a smaller window shrinks it to fit.
const stage = document.getElementById('stage');
function placeCanvas() {
  const fit = Math.min(stage.clientWidth / canvas.width, stage.clientHeight / canvas.height);
  const scale = fit >= 1 ? Math.floor(fit) : fit;
  canvas.style.width = `${Math.floor(canvas.width * scale)}px`;
  canvas.style.height = `${Math.floor(canvas.height * scale)}px`;
}
window.addEventListener('resize', placeCanvas);

function showNotice(text) {
  notice.textContent = text;
  notice.hidden = false;
  canvas.hidden = true;
}

function modifierBits(event) {
  return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
         (event.getModifierState('CapsLock') ? 8 : 0) | (event.getModifierState('NumLock') ? 16 : 0);
}

// The program's memory as it is now: it may have grown since the last frame.
function memory() { return wasmMemory.buffer; }

// Drawn only when the program says a new frame is ready: nothing runs while the screen stands
// still, and only the runs of rows that changed are drawn again (a ticking clock is a few rows).
function drawFrame() {
  const address = Module._web_take_frame();
  if (!address) return;
  const width = Module._web_frame_width();
  const height = Module._web_frame_height();
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
    placeCanvas();
  }
  const runs = Module._web_frame_changed_runs();
  for (let run = 0; run < runs; ++run) {
    const first = Module._web_frame_run_first_row(run);
    const rows = Module._web_frame_run_rows(run);
    // Copied out of the shared memory, which an ImageData may not hold.
    const picture = new ImageData(width, rows);
    picture.data.set(new Uint8Array(memory(), address + first * width * 4, rows * width * 4));
    context.putImageData(picture, 0, first);
  }
  if (!firstFrameDrawn) {
    firstFrameDrawn = true;
    performance.mark('marrowgate-first-frame');
  }
}

function toggleFullscreen() {
  if (document.fullscreenElement) {
    document.exitFullscreen();
    return;
  }
  document.documentElement.requestFullscreen().then(() => {
    // In full screen a page may also have the keys the browser keeps for itself (Ctrl+W, Ctrl+T ...).
    if (navigator.keyboard && navigator.keyboard.lock) navigator.keyboard.lock().catch(() => {});
  }).catch(() => {});
}

function showDialogFocus(focused) {
  const buttons = dialog.querySelectorAll('button');
  buttons.forEach((button, index) => button.classList.toggle('focused', index === focused));
  if (buttons[focused]) buttons[focused].focus();
}

// A result of the dialog's controller: the focused button, or (below 0) the answer that closed it.
function dialogResult(result) {
  if (result >= 0) {
    showDialogFocus(result);
    return;
  }
  dialog.hidden = true;
  dialogOpen = false;
  canvas.focus();
}

function openDialog(title, text, labels) {
  document.getElementById('dialog-title').textContent = title;
  document.getElementById('dialog-text').textContent = text;
  const buttons = document.getElementById('dialog-buttons');
  buttons.replaceChildren();
  labels.split('\n').forEach((label, index) => {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = label;
    button.addEventListener('click', () => dialogResult(Module._web_dialog_click(index)));
    buttons.appendChild(button);
  });
  dialog.hidden = false;
  dialogOpen = true;
  showDialogFocus(0);
}

function endGame() {
  gameOver = true;
  running = false;
  dialog.hidden = true;
  dialogOpen = false;
  ended.hidden = false;
  document.getElementById('play-again').focus();
}

window.addEventListener('keydown', (event) => {
  if (gameOver || !running) return;
  if (dialogOpen) {
    event.preventDefault();
    dialogResult(Module.ccall('web_dialog_key', 'number', ['string', 'number'], [event.code, modifierBits(event)]));
    return;
  }
  const action = Module.ccall('web_key_down', 'number', ['string', 'number'], [event.code, modifierBits(event)]);
  if (action & 1) event.preventDefault();
  if (action & 2) toggleFullscreen();
}, true);

window.addEventListener('keyup', (event) => {
  if (gameOver || !running) return;
  Module.ccall('web_key_up', null, ['string', 'number'], [event.code, modifierBits(event)]);
}, true);

// Keys held while the page loses the keyboard never come up here: they are released now.
function focusLost() { if (running) Module._web_focus_lost(); }
window.addEventListener('blur', focusLost);
document.addEventListener('visibilitychange', () => { if (document.hidden) focusLost(); });

document.getElementById('play-again').addEventListener('click', () => window.location.reload());

// The words speech chooses: into the live region, for the browser's screen reader, and spoken by
// the browser when the player asks. Kind 0 stops what is being said, 1 is read after it, 2 is a
// short answer to a key.
const said = document.getElementById('said');
const speak = document.getElementById('speak');
const keptWords = 40;
function speech(kind, text) {
  if (kind === 0) {
    if (window.speechSynthesis) speechSynthesis.cancel();
    return;
  }
  const line = document.createElement('p');
  line.textContent = text;
  said.appendChild(line);
  while (said.childElementCount > keptWords) said.firstElementChild.remove();
  if (speak.checked && window.speechSynthesis) speechSynthesis.speak(new SpeechSynthesisUtterance(text));
}
speak.addEventListener('change', () => {
  if (!speak.checked && window.speechSynthesis) speechSynthesis.cancel();
  canvas.focus();
});

// The transcript the program keeps: each still screen and each command, as a text file.
document.getElementById('save-transcript').addEventListener('click', () => {
  if (!running && !gameOver) return;
  const text = FS.readFile('/transcript.txt', { encoding: 'utf8' });
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
  link.download = 'marrowgate-transcript.txt';
  link.click();
  URL.revokeObjectURL(link.href);
  canvas.focus();
});

var Module = {
  webFrameReady: drawFrame,
  webTitle: (title) => { document.title = title; },
  webDialog: openDialog,
  webGameOver: endGame,
  webSpeech: speech,
  onRuntimeInitialized: () => { running = true; },
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
};

function startProgram() {
  placeCanvas();
  context.fillRect(0, 0, canvas.width, canvas.height);
  canvas.focus();
  const script = document.createElement('script');
  script.src = 'marrowgate.js';
  script.onerror = () => showNotice('The game could not be loaded: marrowgate.js is missing from this folder.');
  document.body.appendChild(script);
}

// Threads need cross-origin isolation. A host that does not send its headers gets them from the
// page's own service worker, after one reload; where even that cannot be had, the page says so.
const reloadMark = 'marrowgate-isolation-reload';
const isolationText = 'The game cannot start here. It runs in several threads, which a browser allows only on a ' +
  'page that is cross-origin isolated, and this page could not be. Open it from a web server that sends the ' +
  'headers "Cross-Origin-Opener-Policy: same-origin" and "Cross-Origin-Embedder-Policy: require-corp", or from ' +
  'any web server over https or on localhost (the page then adds them itself), in a current Chrome, Edge, ' +
  'Firefox or Safari.';
if (window.crossOriginIsolated) {
  sessionStorage.removeItem(reloadMark);
  startProgram();
} else if (window.isSecureContext && 'serviceWorker' in navigator && !sessionStorage.getItem(reloadMark)) {
  navigator.serviceWorker.register('isolation.js').then(() => navigator.serviceWorker.ready).then(() => {
    sessionStorage.setItem(reloadMark, '1');
    window.location.reload();
  }).catch(() => showNotice(isolationText));
} else {
  sessionStorage.removeItem(reloadMark);
  showNotice(isolationText);
}
