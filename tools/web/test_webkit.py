#!/usr/bin/python3
"""The suite's pages in WebKit, the engine of Safari, as WebKitGTK has it.

    test_webkit.py SITE_DIR REFERENCE_DIR WORK_DIR

Drives Debian's WebKitGTK (its MiniBrowser, through WebKitWebDriver and Selenium)
on the display that test.sh's Xvfb gives. For each program: the page served from
127.0.0.1 and the single file opened from the disk show the program, a click at
its start spot starts it, the complete run ends on the desktop recorder's picture
(REFERENCE_DIR/PROGRAM.png) pixel for pixel, and the console stays clean: no
console error, no uncaught exception, no unhandled promise rejection.

WebKitGTK's WebDriver tells nothing of a page's console, and its browser stops
writing the console to its output once it is driven. So the pages are opened from
copies in WORK_DIR that differ from the site's in one thing: a first script in the
head that records what the console would show as an error. The copies of the
served pages are served from 127.0.0.1 by this script, with the site's own
JavaScript and WebAssembly beside them.

Prints a line per check and ends on "N passed, N failed".
"""
import functools
import http.server
import io
import json
import re
import sys
import threading
import time
from pathlib import Path

from PIL import Image
from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.webkitgtk.options import Options

PROGRAMS = ["globerond", "orbites", "spectrographe", "cyclotron"]

# The first script of each page's copy: it keeps, in the page itself, each console
# error, uncaught exception and unhandled rejection, where the test reads them.
WATCH = """<script>
(function () {
  'use strict';
  const seen = window.orvikTestErrors = [];
  const error = console.error;
  console.error = function () {
    seen.push('console error: ' + Array.prototype.join.call(arguments, ' '));
    return error.apply(console, arguments);
  };
  window.addEventListener('error', function (event) {
    seen.push('uncaught: ' + (event.error || event.message));
  });
  window.addEventListener('unhandledrejection', function (event) {
    seen.push('unhandled rejection: ' + event.reason);
  });
})();
</script>
"""

passed = 0
failed = 0


def check(name, ok, detail=""):
    global passed, failed
    if ok:
        passed += 1
    else:
        failed += 1
    print(f"{'PASS' if ok else 'FAIL'} webkit: {name}{': ' + detail if detail else ''}", flush=True)


def watched_copy(site, work):
    """WORK/site: the site's pages with the watching script first in their head, its
    other files linked."""
    copy = work / "site"
    copy.mkdir(parents=True, exist_ok=True)
    for source in site.iterdir():
        target = copy / source.name
        if target.is_symlink() or target.exists():
            target.unlink()
        if source.suffix == ".html":
            # Right after the charset's line, which must stay near the top.
            text = source.read_text(encoding="utf-8")
            charset = re.search(r"<meta charset=[^>]*>\n?", text, re.IGNORECASE)
            assert charset, f"{source.name} has no charset line"
            target.write_text(text[:charset.end()] + WATCH + text[charset.end():], encoding="utf-8")
        else:
            target.symlink_to(source.resolve())
    return copy


def serve(folder):
    """Serves `folder` on a free port of 127.0.0.1, in a thread; returns its address."""
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass
    handler = functools.partial(Quiet, directory=str(folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return f"http://127.0.0.1:{server.server_address[1]}"


def wait_for(condition, timeout, interval=0.1):
    """Polls `condition` until it gives a true value or `timeout` seconds pass; returns
    its last value."""
    until = time.monotonic() + timeout
    while True:
        try:
            value = condition()
        except WebDriverException:
            # A page still loading (a 6 MiB single file) can answer a script with
            # an error ("Could not parse script result"): it is not there yet.
            if time.monotonic() >= until:
                raise
            value = None
        if value or time.monotonic() >= until:
            return value
        time.sleep(interval)


class Page:
    def __init__(self, driver, url):
        self.driver = driver
        opened = time.monotonic()
        driver.get(url)
        self.state = wait_for(lambda: self.js(
            "const state = document.documentElement.dataset.state;"
            "return ['running', 'ended', 'failed'].includes(state) ? state : null;"), 60)
        self.load_seconds = time.monotonic() - opened

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def status(self):
        return self.js("return window.orvik.status()")

    def errors(self):
        return self.js("return window.orvikTestErrors || ['the watching script did not run']")

    def canvas_origin(self):
        return self.js("const box = document.querySelector('#screen canvas').getBoundingClientRect();"
                       "return [box.left, box.top];")

    def click(self, point):
        """A click of the mouse at `point`, relative to the canvas, as a user's."""
        left, top = self.canvas_origin()
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(left + point[0]), int(top + point[1]))
        actions.pointer_action.click()
        # The pointer leaves the window, as none hovers over the recorder's: a button
        # under it is drawn lit.
        actions.pointer_action.move_to_location(1, 1)
        actions.perform()

    def form_picture(self):
        """The form's area of a screenshot of the page, in RGB."""
        x, y, width, height = self.status()["form"]
        left, top = self.canvas_origin()
        shot = Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")
        # The screenshot has the page's CSS pixels: one per screen pixel here.
        x0, y0 = round(left) + x, round(top) + y
        return shot.crop((x0, y0, x0 + width, y0 + height))


def differences(picture, reference):
    if picture.size != reference.size:
        return f"{picture.size[0]}x{picture.size[1]} against {reference.size[0]}x{reference.size[1]}", []
    a, b = picture.tobytes(), reference.tobytes()
    width = picture.size[0]
    pixels = [(k // 3 % width, k // 3 // width, tuple(a[k:k + 3]), tuple(b[k:k + 3]))
              for k in range(0, len(a), 3) if a[k:k + 3] != b[k:k + 3]]
    return None, pixels


def play_whole(page, program):
    """The whole demonstration from the start click, as test.mjs's playWhole: to its
    end, or for orbites, which never ends, paused after its first ticks and stepped
    to the moment the recorder stops at."""
    start = page.status()["start"]
    page.click(start)
    if program == "orbites":
        wait_for(lambda: not page.status()["paused"] and
                 not page.status()["state"].startswith("TransferPhase 0.0000"), 10)
        time.sleep(0.6)
        page.click(start)
        wait_for(lambda: page.status()["paused"], 10)
        page.js("for (let k = 0; k < 2000 && !window.orvik.status().complete; ++k) window.orvik.command('step');")
    wait_for(lambda: page.status()["complete"], 120, 0.05)


def final_picture(page, reference):
    """The form's picture once the run has ended: the reference's as soon as what the
    last tick drew is on the screen, else the picture as it stays."""
    picture = page.form_picture()
    until = time.monotonic() + 10
    while time.monotonic() < until and differences(picture, reference) != (None, []):
        time.sleep(0.2)
        picture = page.form_picture()
    return picture


def main():
    site, reference_dir, work = (Path(a).resolve() for a in sys.argv[1:4])
    work.mkdir(parents=True, exist_ok=True)
    copy = watched_copy(site, work)
    server = serve(copy)

    # WebKitWebDriver starts WebKitGTK's own MiniBrowser for automation.
    started = time.monotonic()
    driver = webdriver.WebKitGTK(options=Options(), service_log_path=str(work / "webkit-driver.log"))
    print(f"WebKitGTK {driver.capabilities.get('browserVersion')}, started in "
          f"{time.monotonic() - started:.1f} s", flush=True)
    figures = {}
    try:
        driver.set_window_size(1024, 768)
        for program in PROGRAMS:
            reference = Image.open(reference_dir / f"{program}.png").convert("RGB")

            # The page on a web server.
            page = Page(driver, f"{server}/{program}.html?zoom=1")
            shown = page.status()
            check(f"{program}: the served page shows the program",
                  page.state == "running" and shown.get("ready") and shown.get("scale") == 1,
                  f"{page.state} {json.dumps(shown.get('form'))}")
            if shown.get("ready"):
                before = shown["state"]
                page.click(shown["start"])
                wait_for(lambda: page.status()["state"] != before, 10)
                check(f"{program}: a click starts it", page.status()["state"] != before, before)
            errors = page.errors()
            check(f"{program}: no error in the console", not errors, " | ".join(errors))

            # The single file, from the disk.
            page = Page(driver, (copy / f"{program}-hors-ligne.html").as_uri() + "?zoom=1&speed=fast")
            shown = page.status()
            figures[program] = {"loadSeconds": round(page.load_seconds, 1)}
            check(f"{program}: the single file shows the program",
                  page.state == "running" and shown.get("ready") and shown.get("pace") == "fast",
                  f"{page.state} {json.dumps(shown)}")
            if shown.get("ready"):
                play_whole(page, program)
                picture = final_picture(page, reference)
                sizes, pixels = differences(picture, reference)
                listed = sizes or "; ".join(f"({x},{y}) page {p} desktop {d}" for x, y, p, d in pixels[:12])
                check(f"{program}: the complete run ends on the desktop recorder's picture",
                      not sizes and not pixels, f"{len(pixels)} pixels differ: {listed}")
                if sizes or pixels:
                    picture.save(work / f"{program}-webkit.png")
            errors = page.errors()
            check(f"{program}: no error in the single file's console", not errors, " | ".join(errors))
    except WebDriverException as error:
        check("the browser answers", False, str(error).strip())
    finally:
        driver.quit()
    print("FIGURES " + json.dumps(figures))
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
