#!/usr/bin/env node
// Draws the pictures of the turning Earth used by globerond.
//
//   node generate.mjs [output-folder]
//
// The output folder defaults to globerond/pictures/ at the top of the
// repository. Eighteen files are written there:
//
//   W1.bmp … W16.bmp  the globe seen from far above the equator, north up,
//                     turned by 1/16 of a turn from one picture to the next;
//   glyph.bmp         W1 on a white background, the glyph of the start button;
//   map.bmp           the whole Earth on an equirectangular map, for the
//                     ground track of the model window.
//
// Every pixel is sampled once, at its centre, and given one of three colours:
// silver off the disc, green for land, blue for sea. The land outline comes
// from Natural Earth (the land polygons shipped by the world-atlas package).
// Nothing here depends on time or chance: two runs give identical bytes.

import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import { geoBounds, geoContains, geoEquirectangular, geoStream } from "d3-geo";
import { feature } from "topojson-client";

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(import.meta.url);

// ---------------------------------------------------------------------------
// Pictures to draw

// Centre longitude of W1, in degrees (negative = west). At 90° W the first
// picture shows both Americas whole, and the turn then brings the Pacific
// (W3-W5), Asia and Australia (W6-W9), Europe and Africa (W10-W13), the
// Atlantic (W14) and the Americas again (W15, W16) to the middle of the disc.
const FIRST_LONGITUDE = -90;

// Seen from above the equator with north up, the Earth turns so that its
// surface crosses the disc from left to right: the longitude facing the
// viewer goes down (westward) by 360/16 degrees from one picture to the next.
const STEP = 360 / 16;

// Width and height of each picture. A few are one pixel smaller in one or
// both directions; each is drawn at its own size.
const SIZES = {
  W3: [34, 33],
  W8: [33, 33],
  W15: [34, 33],
};
const DEFAULT_SIZE = [34, 34];

// Natural Earth land at 1:50 million: at this size it keeps the island
// chains (Japan, the Philippines, Indonesia, New Zealand) and the Arctic
// channels more recognisable than the coarser 1:110 million outline does.
const LAND_FILE = "world-atlas/land-50m.json";

// ---------------------------------------------------------------------------
// Palette: the sixteen standard VGA colours in entries 0..15, the rest black.

const PALETTE = [
  [0, 0, 0], // 0 black
  [128, 0, 0], // 1 maroon
  [0, 128, 0], // 2 green
  [128, 128, 0], // 3 olive
  [0, 0, 128], // 4 navy
  [128, 0, 128], // 5 purple
  [0, 128, 128], // 6 teal
  [192, 192, 192], // 7 silver
  [128, 128, 128], // 8 grey
  [255, 0, 0], // 9 red
  [0, 255, 0], // 10 lime (pure green)
  [255, 255, 0], // 11 yellow
  [0, 0, 255], // 12 blue (pure blue)
  [255, 0, 255], // 13 fuchsia
  [0, 255, 255], // 14 aqua
  [255, 255, 255], // 15 white
];

const SILVER = 7;
const LAND = 10;
const SEA = 12;
const WHITE = 15;

// ---------------------------------------------------------------------------
// Land

const RAD = Math.PI / 180;

// Loads the land as a list of single polygons, each with its bounding box in
// longitude and latitude. d3's geoBounds measures the box on the sphere: it
// follows the great-circle edges (which bulge towards the poles between two
// vertices), handles polygons that cross the 180th meridian (the box then
// has west > east) and those around a pole. A point outside the box cannot
// be on the polygon, so the exact test is skipped for it.
function loadLand() {
  const topology = JSON.parse(readFileSync(require.resolve(LAND_FILE), "utf8"));
  const land = feature(topology, topology.objects.land);
  const features = land.type === "FeatureCollection" ? land.features : [land];

  const polygons = [];
  for (const f of features) {
    const g = f.geometry;
    const list = g.type === "MultiPolygon" ? g.coordinates : g.type === "Polygon" ? [g.coordinates] : [];
    for (const rings of list) {
      const geometry = { type: "Polygon", coordinates: rings };
      const [[west, south], [east, north]] = geoBounds(geometry);
      polygons.push({ geometry, west, south, east, north });
    }
  }
  return polygons;
}

// A small margin, in degrees, so that rounding never drops a point that lies
// right on the edge of a box.
const MARGIN = 1e-6;

function inBox(poly, lon, lat) {
  if (lat < poly.south - MARGIN || lat > poly.north + MARGIN) return false;
  if (poly.west <= poly.east) return lon >= poly.west - MARGIN && lon <= poly.east + MARGIN;
  return lon >= poly.west - MARGIN || lon <= poly.east + MARGIN; // crosses 180°
}

function isLand(polygons, lon, lat) {
  for (const poly of polygons) {
    if (inBox(poly, lon, lat) && geoContains(poly.geometry, [lon, lat])) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Drawing

// Returns the pixels of one picture as palette indices, rows from the top.
//
// The globe is a disc centred on the picture, its radius half the smaller
// side. A pixel centre at (x, y) on the unit disc (x to the right, y up) is
// the point of the sphere with coordinates (x, y, z), z = sqrt(1 - x² - y²)
// towards the viewer. Seen from above the equator at longitude lon0 this is
// the inverse orthographic projection:
//
//   latitude  = asin(y)
//   longitude = lon0 + atan2(x, z)
function drawGlobe(polygons, width, height, centreLongitude, outside) {
  const radius = Math.min(width, height) / 2;
  const cx = width / 2;
  const cy = height / 2;
  const pixels = new Uint8Array(width * height);

  for (let row = 0; row < height; row++) {
    for (let col = 0; col < width; col++) {
      const x = (col + 0.5 - cx) / radius;
      const y = (cy - (row + 0.5)) / radius;
      const rr = x * x + y * y;
      let colour;
      if (rr > 1) {
        colour = outside;
      } else {
        const z = Math.sqrt(1 - rr);
        const lat = Math.asin(y) / RAD;
        let lon = centreLongitude + Math.atan2(x, z) / RAD;
        lon = ((((lon + 180) % 360) + 360) % 360) - 180;
        colour = isLand(polygons, lon, lat) ? LAND : SEA;
      }
      pixels[row * width + col] = colour;
    }
  }
  return pixels;
}

// ---------------------------------------------------------------------------
// The map

// The map's size: 1024 × 512, a little over a third of a degree per pixel,
// longitude -180° at the left edge, latitude 90° at the top.
const MAP_WIDTH = 1024;
const MAP_HEIGHT = 512;

// The land's outline on the map, as closed rings of pixel coordinates. d3's
// equirectangular projection cuts each polygon along the 180th meridian and
// follows its great-circle edges; a ring round a pole (Antarctica) is closed
// along the map's edge.
function mapRings(polygons, width, height) {
  const projection = geoEquirectangular()
    .scale(width / (2 * Math.PI))
    .translate([width / 2, height / 2])
    .precision(0.05);
  const rings = [];
  let ring = null;
  const stream = projection.stream({
    point(x, y) {
      ring.push([x, y]);
    },
    lineStart() {
      ring = [];
    },
    lineEnd() {
      if (ring.length > 2) rings.push(ring);
      ring = null;
    },
    polygonStart() {},
    polygonEnd() {},
    sphere() {},
  });
  for (const poly of polygons) geoStream(poly.geometry, stream);
  return rings;
}

// Returns the map's pixels as palette indices, rows from the top: land where the
// pixel's centre lies inside the outline (its rings taken by the even-odd rule,
// so that the lakes stay sea), sea elsewhere.
function drawMap(polygons, width, height) {
  const crossings = Array.from({ length: height }, () => []);
  for (const ring of mapRings(polygons, width, height)) {
    for (let i = 0; i < ring.length; i++) {
      const [x0, y0] = ring[i];
      const [x1, y1] = ring[(i + 1) % ring.length];
      if (y0 === y1) continue;
      const top = Math.min(y0, y1);
      const bottom = Math.max(y0, y1);
      // The rows whose centre line y = row + 0.5 the edge crosses, the edge's
      // lower end counted and its upper one not.
      for (let row = Math.max(0, Math.ceil(top - 0.5)); row < height && row + 0.5 < bottom; row++) {
        const y = row + 0.5;
        crossings[row].push(x0 + ((y - y0) * (x1 - x0)) / (y1 - y0));
      }
    }
  }
  const pixels = new Uint8Array(width * height).fill(SEA);
  for (let row = 0; row < height; row++) {
    const xs = crossings[row].sort((a, b) => a - b);
    for (let k = 0; k + 1 < xs.length; k += 2) {
      const first = Math.max(0, Math.ceil(xs[k] - 0.5));
      const last = Math.min(width - 1, Math.ceil(xs[k + 1] - 0.5) - 1);
      for (let col = first; col <= last; col++) pixels[row * width + col] = LAND;
    }
  }
  return pixels;
}

// ---------------------------------------------------------------------------
// Windows BMP, 8 bits per pixel, uncompressed, bottom-up rows.

function encodeBmp(width, height, pixels) {
  const stride = (width + 3) & ~3;
  const imageSize = stride * height;
  const paletteSize = 256 * 4;
  const offset = 14 + 40 + paletteSize;
  const buf = Buffer.alloc(offset + imageSize); // zero-filled: padding stays 0

  // BITMAPFILEHEADER
  buf.write("BM", 0, "ascii");
  buf.writeUInt32LE(offset + imageSize, 2); // bfSize
  buf.writeUInt16LE(0, 6); // bfReserved1
  buf.writeUInt16LE(0, 8); // bfReserved2
  buf.writeUInt32LE(offset, 10); // bfOffBits

  // BITMAPINFOHEADER
  buf.writeUInt32LE(40, 14); // biSize
  buf.writeInt32LE(width, 18); // biWidth
  buf.writeInt32LE(height, 22); // biHeight > 0: bottom-up
  buf.writeUInt16LE(1, 26); // biPlanes
  buf.writeUInt16LE(8, 28); // biBitCount
  buf.writeUInt32LE(0, 30); // biCompression = BI_RGB
  buf.writeUInt32LE(imageSize, 34); // biSizeImage
  buf.writeInt32LE(3780, 38); // biXPelsPerMeter (96 dpi)
  buf.writeInt32LE(3780, 42); // biYPelsPerMeter (96 dpi)
  buf.writeUInt32LE(256, 46); // biClrUsed
  buf.writeUInt32LE(0, 50); // biClrImportant: all

  // Palette, stored as B, G, R, 0.
  PALETTE.forEach(([r, g, b], i) => {
    const at = 54 + i * 4;
    buf[at] = b;
    buf[at + 1] = g;
    buf[at + 2] = r;
  });

  // Pixel rows, the bottom one first.
  for (let row = 0; row < height; row++) {
    const src = (height - 1 - row) * width;
    const dst = offset + row * stride;
    for (let col = 0; col < width; col++) buf[dst + col] = pixels[src + col];
  }
  return buf;
}

// ---------------------------------------------------------------------------

function main() {
  const outDir = resolve(process.argv[2] ?? resolve(here, "../../globerond/pictures"));
  mkdirSync(outDir, { recursive: true });
  const polygons = loadLand();

  for (let k = 1; k <= 16; k++) {
    const name = `W${k}`;
    const [width, height] = SIZES[name] ?? DEFAULT_SIZE;
    const lon = FIRST_LONGITUDE - STEP * (k - 1);
    const pixels = drawGlobe(polygons, width, height, lon, SILVER);
    writeFileSync(resolve(outDir, `${name}.bmp`), encodeBmp(width, height, pixels));

    if (k === 1) {
      // The icon: the first picture with white around the disc.
      const glyph = drawGlobe(polygons, width, height, lon, WHITE);
      writeFileSync(resolve(outDir, "glyph.bmp"), encodeBmp(width, height, glyph));
    }
  }
  writeFileSync(resolve(outDir, "map.bmp"), encodeBmp(MAP_WIDTH, MAP_HEIGHT, drawMap(polygons, MAP_WIDTH, MAP_HEIGHT)));
  console.log(`wrote W1.bmp … W16.bmp, glyph.bmp and map.bmp to ${outDir}`);
}

main();
