// What the page's browser tests share: the distribution's Chromium through playwright-core with a
// fresh, empty profile, pages at the screens the page is made for, bounded waits, and the
// requests a page makes, so that a test can say it made no other. Every address is a loopback one.
import { chromium } from 'playwright-core';
import { spawn } from 'node:child_process';
import net from 'node:net';

export const chromiumPath = process.env.TARNWICK_CHROMIUM ?? '/usr/bin/chromium';

// Nothing of Chromium's own talks to the network, and a fresh profile asks nothing on start.
export const chromiumArgs = [
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--no-default-browser-check',
];

// The screens the page is made for, in CSS pixels.
export const viewports = {
  phone: { width: 390, height: 844 },
  tablet: { width: 1024, height: 768 },
  tabletUpright: { width: 768, height: 1024 },
  desktop: { width: 1440, height: 900 },
};

// Every wait is bounded: a fault fails a test, it never hangs the run.
export const timeouts = { launch: 30_000, text: 10_000, start: 60_000, stop: 10_000 };

// The browser, headless. playwright-core gives each launch a user-data-dir of its own in a new
// temporary folder and removes it on close, so every run starts from an empty profile; each
// context is a further clean one inside it.
export async function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumPath,
    args: chromiumArgs,
    headless: true,
    timeout: timeouts.launch,
  });
}

// A browser for the length of `run`, closed however it ends.
export async function withBrowser(run) {
  const browser = await launchBrowser();
  try {
    return await run(browser);
  } finally {
    await browser.close();
  }
}

export function assertLoopback(url) {
  const { hostname } = new URL(url);
  if (!/^127\.\d{1,3}\.\d{1,3}\.\d{1,3}$/.test(hostname) && hostname !== 'localhost' &&
      hostname !== '[::1]')
    throw new Error(`not a loopback address: ${url}`);
  return url;
}

// A page at one of the screens, in the dark or light scheme, with what it asks of the network and
// what its console and CSP say recorded. It is not opened yet: call page.goto(url).
export async function openPage(browser, { viewport = viewports.phone, colorScheme = 'dark',
                                          deviceScaleFactor = 1, hasTouch = false } = {}) {
  const context = await browser.newContext({
    viewport,
    colorScheme,
    deviceScaleFactor,
    hasTouch,
    isMobile: false,
    serviceWorkers: 'block',
  });
  context.setDefaultTimeout(timeouts.text);
  context.setDefaultNavigationTimeout(timeouts.text);
  const page = await context.newPage();
  const record = { requests: [], console: [], errors: [] };
  page.on('request', (request) => record.requests.push(`${request.method()} ${request.url()}`));
  page.on('console', (message) => record.console.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', (error) => record.errors.push(String(error)));
  return { context, page, record };
}

// Waits, bounded, until the page shows the text (exactly, as one element's whole text).
export async function waitForText(page, text, { timeout = timeouts.text } = {}) {
  await page.getByText(text, { exact: true }).first().waitFor({ state: 'visible', timeout });
}

// Waits, bounded, until the text is nowhere visible on the page.
export async function waitForNoText(page, text, { timeout = timeouts.text } = {}) {
  await page.getByText(text, { exact: true }).first().waitFor({ state: 'hidden', timeout });
}

// Waits, bounded, for a condition worked out in the page.
export async function waitInPage(page, condition, arg, { timeout = timeouts.text } = {}) {
  await page.waitForFunction(condition, arg, { timeout, polling: 100 });
}

// A port nothing listens on now, on the loopback, for a server a test starts.
export async function freePort(host = '127.0.0.1') {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.unref();
    server.on('error', reject);
    server.listen(0, host, () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// Waits, bounded, until something accepts connections on the port.
export async function waitForPort(port, { host = '127.0.0.1', timeout = timeouts.start } = {}) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const open = await new Promise((resolve) => {
      const socket = net.connect({ host, port });
      socket.setTimeout(1000);
      socket.once('connect', () => { socket.destroy(); resolve(true); });
      socket.once('timeout', () => { socket.destroy(); resolve(false); });
      socket.once('error', () => resolve(false));
    });
    if (open) return;
    if (Date.now() > deadline)
      throw new Error(`nothing answered on ${host}:${port} in ${timeout} ms`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

// A program the test starts (Tarnwick.exe under Wine, when the server is wired in), its output
// kept for a failure's message, and stopped by its own process id: first asked, then killed.
export function startProgram(command, args, { env = {}, cwd } = {}) {
  const child = spawn(command, args, {
    cwd,
    env: { ...process.env, ...env },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  const output = [];
  child.stdout.on('data', (chunk) => output.push(String(chunk)));
  child.stderr.on('data', (chunk) => output.push(String(chunk)));
  const exited = new Promise((resolve) => child.once('exit', (code, signal) =>
    resolve({ code, signal })));
  return {
    child,
    output: () => output.join(''),
    exited,
    async stop({ timeout = timeouts.stop } = {}) {
      if (child.exitCode !== null || child.signalCode !== null) return exited;
      child.kill('SIGTERM');
      const timer = setTimeout(() => child.kill('SIGKILL'), timeout);
      try {
        return await exited;
      } finally {
        clearTimeout(timer);
      }
    },
  };
}
