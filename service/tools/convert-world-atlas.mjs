// One-time converter: Natural Earth 1:50m outlines (world-atlas countries-50m.json, TopoJSON)
// into the compact file the tile renderer reads (service/data/world-50m.bin).
//
//   cd "$(mktemp -d)" && npm pack world-atlas && tar xzf world-atlas-*.tgz
//   node service/tools/convert-world-atlas.mjs package/countries-50m.json service/data/world-50m.bin
//
// File layout (little-endian):
//   "VWO1"
//   f64 scaleX, f64 scaleY, f64 translateX, f64 translateY   (lon = x * scaleX + translateX, same for lat)
//   u32 ringCount, then per ring:  u32 pointCount, pointCount x (zigzag varint dx, zigzag varint dy)
//   u32 lineCount, then per line:  the same layout
// Rings are the land polygons (outer and inner rings; filled with the even-odd rule); lines are the
// borders between two countries. Coordinates stay in the TopoJSON's quantized integer grid, and each
// point is stored as the difference to the previous point of its ring or line.
import { readFileSync, writeFileSync } from "node:fs";

const [input, output] = process.argv.slice(2);
if (!input || !output) {
    console.error("usage: convert-world-atlas.mjs countries-50m.json world-50m.bin");
    process.exit(2);
}
const topology = JSON.parse(readFileSync(input, "utf8"));

// TopoJSON arcs are delta-encoded; decode them to absolute quantized positions once.
const arcs = topology.arcs.map((arc) => {
    let x = 0, y = 0;
    return arc.map(([dx, dy]) => [(x += dx), (y += dy)]);
});

function arcPoints(index) {
    return index >= 0 ? arcs[index] : arcs[~index].slice().reverse();
}

// Joins the arcs of a ring; consecutive arcs share their end point, which is kept once.
function joinArcs(indexes) {
    const points = [];
    for (const index of indexes) {
        const part = arcPoints(index);
        points.push(...(points.length ? part.slice(1) : part));
    }
    return points;
}

const rings = [];
for (const geometry of topology.objects.land.geometries) {
    const polygons = geometry.type === "Polygon" ? [geometry.arcs] : geometry.arcs;
    for (const polygon of polygons) {
        for (const ring of polygon) {
            rings.push(joinArcs(ring));
        }
    }
}

// An arc used by two different countries is a border between them; arcs used once are coastline.
const arcOwners = new Map();
topology.objects.countries.geometries.forEach((geometry, country) => {
    const polygons = geometry.type === "Polygon" ? [geometry.arcs] : (geometry.arcs ?? []);
    for (const polygon of polygons) {
        for (const ring of polygon) {
            for (const index of ring) {
                const arc = index >= 0 ? index : ~index;
                if (!arcOwners.has(arc)) arcOwners.set(arc, new Set());
                arcOwners.get(arc).add(country);
            }
        }
    }
});
const lines = [...arcOwners.entries()].filter(([, owners]) => owners.size > 1).map(([arc]) => arcs[arc]);

const bytes = [];
const u32 = (value) => bytes.push(value & 0xff, (value >>> 8) & 0xff, (value >>> 16) & 0xff, (value >>> 24) & 0xff);
const f64 = (value) => {
    const buffer = Buffer.alloc(8);
    buffer.writeDoubleLE(value);
    bytes.push(...buffer);
};
const varint = (value) => {
    let zigzag = value < 0 ? -2 * value - 1 : 2 * value;
    while (zigzag >= 0x80) {
        bytes.push((zigzag & 0x7f) | 0x80);
        zigzag = Math.floor(zigzag / 0x80);
    }
    bytes.push(zigzag);
};
const writeShapes = (shapes) => {
    u32(shapes.length);
    for (const shape of shapes) {
        u32(shape.length);
        let px = 0, py = 0;
        for (const [x, y] of shape) {
            varint(x - px);
            varint(y - py);
            px = x;
            py = y;
        }
    }
};

bytes.push(..."VWO1".split("").map((c) => c.charCodeAt(0)));
f64(topology.transform.scale[0]);
f64(topology.transform.scale[1]);
f64(topology.transform.translate[0]);
f64(topology.transform.translate[1]);
writeShapes(rings);
writeShapes(lines);
writeFileSync(output, Buffer.from(bytes));
console.log(`${rings.length} land rings, ${lines.length} border lines, ${bytes.length} bytes`);
