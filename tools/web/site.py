#!/usr/bin/env python3
"""Writes the suite's web site from the programs built for WebAssembly.

    site.py BUILD ROOT SITE

BUILD is the web build folder (BUILD/<program>/<program>.js and .wasm), ROOT the
checkout (the programs' desktop entries, icons and pictures, tools/web's page), SITE
the folder written:
  index.html                  the suite's page, in French or in English;
  <program>.html, .js, .wasm  a page per program, for any web server;
  <program>-hors-ligne.html   the same program in one file, which a browser opens
                              from a disk or a USB key with no server and no network.
"""
import base64
import gzip
import html
import shutil
import sys
from pathlib import Path

PROGRAMS = ["globerond", "orbites", "spectrographe", "cyclotron"]
OFFLINE_SUFFIX = "-hors-ligne"

# The single file carries the program's code compressed, and unpacks it in the
# browser: the WebAssembly compresses to less than half its size.
INFLATE = """<script type="application/octet-stream" id="program-code">
{code}
</script>
<script>
(function () {{
  'use strict';
  const packed = atob(document.getElementById('program-code').textContent.trim());
  const bytes = new Uint8Array(packed.length);
  for (let k = 0; k < packed.length; ++k) bytes[k] = packed.charCodeAt(k);
  if (typeof DecompressionStream !== 'function') {{
    document.getElementById('message').textContent =
      document.documentElement.lang === 'en'
        ? 'This browser is too old to open the program: use a recent Chrome, Edge, Firefox or Safari.'
        : 'Ce navigateur est trop ancien pour ouvrir le programme : prenez un Chrome, Edge, Firefox ou Safari récent.';
    return;
  }}
  const unpacked = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
  new Response(unpacked).arrayBuffer().then(function (wasm) {{
    orvik.start(createQtAppInstance, {{ wasmBinary: wasm }});
  }});
}})();
</script>"""


def desktop_entry(path):
    """The main group's keys of a desktop entry, localised ones included."""
    entry = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("[") and entry:
            break
        if "=" in line and not line.startswith("#"):
            key, value = line.split("=", 1)
            entry[key.strip()] = value.strip()
    return entry


def script_text(text):
    # Nothing in a script may close its element early.
    return text.replace("</script", "<\\/script")


def page(template, page_js, program, entry, loader, icon):
    title = entry["Name"]
    return (template.replace("@PAGE_JS@", page_js)
            .replace("@ICON@", icon)
            .replace("@PROGRAM@", program)
            .replace("@TITLE@", html.escape(title))
            .replace("@NAME_FR@", html.escape(title))
            .replace("@NAME_EN@", html.escape(entry.get("Name[en]", title)))
            .replace("@DESCRIPTION_FR@", html.escape(entry.get("Comment", "")))
            .replace("@DESCRIPTION_EN@", html.escape(entry.get("Comment[en]", entry.get("Comment", ""))))
            .replace("@LOADER@", loader))


def icon_uri(root, program):
    """The program's icon as the page shows it: its own icon file, or for the globe,
    which has none, the first picture of the Earth."""
    icon = root / program / "MAINICON.ico"
    if icon.exists():
        return "data:image/x-icon;base64," + base64.b64encode(icon.read_bytes()).decode()
    picture = root / program / "pictures" / "W1.bmp"
    return "data:image/bmp;base64," + base64.b64encode(picture.read_bytes()).decode()


INDEX = """<!doctype html>
<html lang="fr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Orvik</title>
<style>
  body {{ margin: 0; font: 17px/1.4 "Liberation Sans", Arial, sans-serif; background: #f4f4f0;
         color: #222; }}
  main {{ max-width: 60em; margin: 0 auto; padding: 1em; }}
  h1 {{ font-size: 1.6em; margin: 0.3em 0 0.2em; }}
  ul {{ list-style: none; padding: 0; display: grid; gap: 1em;
        grid-template-columns: repeat(auto-fill, minmax(16em, 1fr)); }}
  li {{ background: #fff; border: 1px solid #ccc; border-radius: 8px; padding: 1em; }}
  li img {{ width: 64px; height: 64px; image-rendering: pixelated; float: left;
            margin: 0 0.8em 0.4em 0; }}
  li a.open {{ font-weight: bold; font-size: 1.1em; }}
  li p {{ margin: 0.4em 0; clear: left; }}
  .offline {{ font-size: 0.9em; }}
</style>
</head>
<body>
<main>
<h1 data-fr="Animations de physique" data-en="Physics animations"></h1>
<p data-fr="Touchez ou cliquez une animation pour l'ouvrir. Chacune existe aussi en un seul fichier, qui s'ouvre sans réseau depuis une clé USB."
   data-en="Tap or click an animation to open it. Each also comes as a single file, which opens with no network from a USB key."></p>
<ul>
{items}
</ul>
</main>
<script>
(function () {{
  'use strict';
  const query = new URLSearchParams(location.search);
  let language = (query.get('lang') || '').trim().toLowerCase().split(/[-_]/)[0] || null;
  if (language === null) {{
    language = 'fr';
    for (const tag of navigator.languages || [navigator.language || '']) {{
      const code = tag.toLowerCase().split(/[-_]/)[0];
      if (code === 'fr' || code === 'en') {{ language = code; break; }}
    }}
  }}
  if (language !== 'en') language = 'fr';
  document.documentElement.lang = language;
  for (const element of document.querySelectorAll('[data-fr]'))
    element.textContent = element.dataset[language];
  // Opened from a disk (a USB key), the pages that need a server cannot load their
  // code: each animation opens as its single file instead.
  if (location.protocol === 'file:')
    for (const link of document.querySelectorAll('a.open'))
      link.setAttribute('href', link.dataset.single);
  // The pages speak the language this one speaks.
  if (query.get('lang') !== null)
    for (const link of document.querySelectorAll('a.open'))
      link.setAttribute('href', link.getAttribute('href') + '?lang=' + encodeURIComponent(language));
}})();
</script>
</body>
</html>
"""

ITEM = """<li>
  <img src="{icon}" alt="">
  <a class="open" href="{program}.html" data-single="{program}{offline}.html" data-fr="{name_fr}" data-en="{name_en}">{name_fr}</a>
  <p data-fr="{comment_fr}" data-en="{comment_en}">{comment_fr}</p>
  <a class="offline" href="{program}{offline}.html" download data-fr="Un seul fichier, hors ligne ({size_fr})"
     data-en="One file, offline ({size_en})">Un seul fichier, hors ligne</a>
</li>"""


def megabytes(size, decimal_mark):
    return f"{size / 1048576:.1f}".replace(".", decimal_mark) + (" Mo" if decimal_mark == "," else " MB")


def main():
    build, root, site = (Path(a).resolve() for a in sys.argv[1:4])
    here = Path(__file__).resolve().parent
    template = (here / "page.html").read_text(encoding="utf-8")
    page_js = (here / "page.js").read_text(encoding="utf-8")
    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)
    items = []
    for program in PROGRAMS:
        js = (build / program / f"{program}.js").read_text(encoding="utf-8")
        wasm = (build / program / f"{program}.wasm").read_bytes()
        entry = desktop_entry(root / program / f"{program}.desktop")
        title = entry["Name"]
        icon = icon_uri(root, program)

        # The page for a web server, with the program beside it.
        (site / f"{program}.js").write_text(js, encoding="utf-8")
        (site / f"{program}.wasm").write_bytes(wasm)
        served = "<script>orvik.load();</script>"
        (site / f"{program}.html").write_text(page(template, page_js, program, entry, served, icon),
                                              encoding="utf-8")

        # The single file.
        packed = gzip.compress(wasm, compresslevel=9, mtime=0)
        code = base64.b64encode(packed).decode()
        lines = "\n".join(code[k:k + 120] for k in range(0, len(code), 120))
        single = f"<script>\n{script_text(js)}\n</script>\n" + INFLATE.format(code=lines)
        offline = site / f"{program}{OFFLINE_SUFFIX}.html"
        offline.write_text(page(template, page_js, program, entry, single, icon), encoding="utf-8")

        size = offline.stat().st_size
        items.append(ITEM.format(
            icon=icon, program=program, offline=OFFLINE_SUFFIX,
            name_fr=html.escape(entry["Name"]), name_en=html.escape(entry.get("Name[en]", title)),
            comment_fr=html.escape(entry.get("Comment", "")),
            comment_en=html.escape(entry.get("Comment[en]", entry.get("Comment", ""))),
            size_fr=megabytes(size, ","), size_en=megabytes(size, ".")))
    (site / "index.html").write_text(INDEX.format(items="\n".join(items)), encoding="utf-8")


if __name__ == "__main__":
    main()
