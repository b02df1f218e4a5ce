// Opens a protected share file in Debian's chromium and reports what a person sees.
// Usage: node open-share-file.mjs FILE WRONG_PASSWORD RIGHT_PASSWORD
// Prints one JSON object with the page's state after each attempt, and what
// the page's Content Security Policy refused.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [file, wrongPassword, rightPassword] = process.argv.slice(2);
const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const isRoot = typeof process.getuid === 'function' && process.getuid() === 0;
// This network reaches nothing, so everything that would phone home is switched off.
const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
const profile = mkdtempSync(join(tmpdir(), 'tovelin-chromium-'));

async function state(page) {
  return page.evaluate(() => {
    const visible = (id) => { const e = document.getElementById(id); return !!e && !e.hidden && e.offsetParent !== null; };
    return {
      title: document.title,
      headline: document.querySelector('h1').textContent,
      lang: document.documentElement.lang,
      error: document.getElementById('error').textContent,
      buttonEnabled: !document.getElementById('open').disabled,
      buttonLabel: document.getElementById('open').textContent,
      unlockVisible: visible('unlock'),
      contentVisible: visible('content'),
      printVisible: visible('print'),
      content: document.getElementById('content').innerHTML,
    };
  });
}

async function attempt(page, password) {
  await page.fill('#password', password);
  await page.click('#open');
  // Done when the button is usable again: the page re-enables it after every try.
  await page.waitForFunction(() => !document.getElementById('open').disabled
    && (document.getElementById('error').textContent !== '' || !document.getElementById('content').hidden));
  return state(page);
}

let context;
try {
  context = await chromium.launchPersistentContext(profile, {
    executablePath, headless: true, args, chromiumSandbox: !isRoot, timeout: 60000,
  });
  const page = context.pages()[0] || await context.newPage();
  page.setDefaultTimeout(60000);
  const refused = [];
  page.on('console', (message) => {
    if (/Content Security Policy/.test(message.text())) refused.push(message.text());
  });
  await page.goto(pathToFileURL(file).href);
  const before = await state(page);
  const wrong = await attempt(page, wrongPassword);
  const right = await attempt(page, rightPassword);
  // Every image of the shown content has loaded or failed.
  await page.waitForFunction(() => Array.from(document.images).every((image) => image.complete));
  right.titleAfterContent = await page.title();
  process.stdout.write(JSON.stringify({ before, wrong, right, refused }));
} catch (error) {
  process.stderr.write(String(error && error.stack || error));
  process.exitCode = 1;
} finally {
  if (context) await context.close();
  rmSync(profile, { recursive: true, force: true });
}
