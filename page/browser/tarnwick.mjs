// Tarnwick.exe and the stand-in simulator module under Wine for the page's tests: where they are,
// the settings Tarnwick starts with, starting and ending them, and a pilot's keys in their windows.
import { execFile } from 'node:child_process';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startProgram, timeouts, waitForPort } from './harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const built = path.resolve(here, '../../build/windows');

export const programs = {
  tarnwick: process.env.TARNWICK_EXE ?? path.join(built, 'app/win32/Tarnwick.exe'),
  standin: process.env.TARNWICK_STANDIN_EXE ??
    path.join(built, 'tools/standin/TarnwickStandin.exe'),
};
const wine = process.env.TARNWICK_WINE ||
  (existsSync('/usr/lib/wine/wine64') ? '/usr/lib/wine/wine64' : 'wine64');

// The settings of the README's example: at 35000 ft, 120 NM out at 450 kt for 3000 ft, with ROBIN
// and LIZZI in the plan.
export const robinAndLizzi = {
  lastsettings: { altitudenow: '35000', altitudetarget: '3000', speed: '450',
                  milesremaining: '120' },
  plan: { shown: '1', constraints: 'ROBIN 60 15000B\r\nLIZZI 30 8000A' },
  profile: { shown: '1' },
};

// Says what is missing before a test starts a thing, instead of failing in the middle of it.
export function checkEnvironment() {
  const missing = [];
  if (!process.env.WINEPREFIX) missing.push('WINEPREFIX (a booted Wine prefix of the run\'s own)');
  if (!process.env.DISPLAY) missing.push('DISPLAY (an X display, such as Xvfb\'s)');
  for (const exe of Object.values(programs))
    if (!existsSync(exe)) missing.push(`${exe} (build it, or name it in TARNWICK_EXE / ` +
                                       'TARNWICK_STANDIN_EXE)');
  if (missing.length > 0)
    throw new Error(`the browser tests need ${missing.join(', ')}; page/browser/run sets them up`);
}

function run(file, args, { timeout = timeouts.stop } = {}) {
  return new Promise((resolve, reject) => {
    execFile(file, args, { timeout, killSignal: 'SIGKILL' }, (error, stdout, stderr) => {
      if (error) reject(new Error(`${file} ${args.join(' ')}: ${error.message} ${stderr}`));
      else resolve(String(stdout));
    });
  });
}

// HKCU\Software\Tarnwick as it would be after a pilot's earlier runs: only these values, by
// section, as the texts Tarnwick keeps. Everything else a start reads has its default.
export async function writeSettings(sections) {
  await run(wine, ['reg', 'delete', 'HKCU\\Software\\Tarnwick', '/f']).catch(() => {});
  for (const [section, values] of Object.entries(sections))
    for (const [name, value] of Object.entries(values))
      await run(wine, ['reg', 'add', `HKCU\\Software\\Tarnwick\\${section}`, '/v', name,
                       '/t', 'REG_SZ', '/d', value, '/f']);
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const running = (program) => program.child.exitCode === null && program.child.signalCode === null;

// Now and then Wine fails to start a program at all: it ends at once, without a word. Such a
// start is tried once more; a program that ends at its start for a reason of its own ends again.
async function startReady(exe, args, ready) {
  for (let attempt = 1; ; ++attempt) {
    const program = startProgram(wine, [exe, ...args]);
    try {
      await Promise.race([ready(program), program.exited]);
    } catch (error) {
      await program.stop();
      throw error;
    }
    if (running(program)) return program;
    const { code, signal } = await program.exited;
    if (attempt === 2)
      throw new Error(`${path.basename(exe)} ended at its start (${code ?? signal}): ` +
                      program.output());
  }
}

// Tarnwick serving the page on the port its settings name; ready once something answers there.
export async function startTarnwick({ port, args = [] }) {
  return startReady(programs.tarnwick, args, async (program) => {
    const deadline = Date.now() + timeouts.start;
    while (running(program)) {
      if (await waitForPort(port, { timeout: 0 }).then(() => true, () => false)) return;
      if (Date.now() > deadline)
        throw new Error(`Tarnwick served nothing on port ${port} in ${timeouts.start} ms`);
      await pause(200);
    }
  });
}

// The stand-in, ready once it says its window is up (its first line).
export async function startStandin(args) {
  return startReady(programs.standin, args, (program) => new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('the stand-in said nothing in 30 s')),
                             30_000);
    program.child.stdout.once('data', () => {
      clearTimeout(timer);
      resolve();
    });
    program.exited.then(() => {
      clearTimeout(timer);
      resolve(); // an end says no more: the start is judged by it
    });
  }));
}

// The X window of the program's top-level window titled exactly `title`, once it is shown.
export async function windowOf(program, title, { timeout = timeouts.start } = {}) {
  const deadline = Date.now() + timeout;
  const name = `^${title.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}$`;
  for (;;) {
    const found = await run('xdotool', ['search', '--all', '--onlyvisible', '--pid',
                                        String(program.child.pid), '--name', name])
      .catch(() => ''); // xdotool fails while there is none
    const id = found.split('\n').find((line) => line.trim() !== '');
    if (id) return id.trim();
    if (Date.now() > deadline) throw new Error(`no window "${title}" in ${timeout} ms`);
    await pause(100);
  }
}

// Whether the program still shows a top-level window titled `title`.
export async function showsWindow(program, title) {
  return windowOf(program, title, { timeout: 0 }).then(() => true, () => false);
}

// The window that has the keyboard, as X says.
export async function focusedWindow() {
  return (await run('xdotool', ['getwindowfocus'])).trim();
}

// The keyboard to that window, as a pilot's click on it would give it.
export async function giveKeyboard(window) {
  await run('xdotool', ['windowfocus', '--sync', window]);
}

// The keys a pilot presses in that window ("alt+o", "Return", "0"), which gets the keyboard first.
export async function pressKeys(window, ...keys) {
  await giveKeyboard(window);
  await run('xdotool', ['key', '--clearmodifiers', ...keys]);
}

// Keys into the window that has the keyboard now, without giving it to another first.
export async function pressKeysHere(...keys) {
  await run('xdotool', ['key', '--clearmodifiers', ...keys]);
}
