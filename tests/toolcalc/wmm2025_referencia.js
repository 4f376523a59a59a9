// SPDX-License-Identifier: GPL-3.0-or-later
// Writes wmm2025_referencia.csv: the magnetic declination of twenty places and dates from a
// second, independent implementation of WMM2025 (the npm package geomagnetism 0.2.0, which
// carries NOAA's coefficients). Run once by hand, never by the tests:
//   npm install geomagnetism@0.2.0 && node tests/toolcalc/wmm2025_referencia.js > tests/toolcalc/wmm2025_referencia.csv
const geomagnetism = require("geomagnetism");
const casos = [
  ["Madrid", "2025-03-20", 40.4168, -3.7038], ["Reikiavik", "2026-06-21", 64.1466, -21.9426],
  ["Sídney", "2027-01-15", -33.8688, 151.2093], ["Ciudad del Cabo", "2028-09-01", -33.9249, 18.4241],
  ["Nueva York", "2025-12-21", 40.7128, -74.006], ["Anchorage", "2029-05-05", 61.2181, -149.9003],
  ["Ushuaia", "2026-02-10", -54.8019, -68.303], ["Quito", "2027-07-04", -0.1807, -78.4678],
  ["Singapur", "2028-02-29", 1.3521, 103.8198], ["Tokio", "2025-08-08", 35.6762, 139.6503],
  ["Nueva Delhi", "2026-10-02", 28.6139, 77.209], ["Nairobi", "2027-04-18", -1.2921, 36.8219],
  ["Moscú", "2028-11-11", 55.7558, 37.6173], ["Auckland", "2029-03-03", -36.8485, 174.7633],
  ["Lima", "2025-06-30", -12.0464, -77.0428], ["Vancouver", "2026-01-01", 49.2827, -123.1207],
  ["Tromsø", "2027-12-24", 69.6492, 18.9553], ["Honolulu", "2028-06-15", 21.3069, -157.8583],
  ["Perth", "2029-10-31", -31.9505, 115.8605], ["Canarias", "2026-04-23", 28.1235, -15.4363],
];
console.log("lugar,fecha,latitud,longitud,declinacion");
for (const [lugar, fecha, lat, lon] of casos) {
  const m = geomagnetism.model(new Date(fecha + "T12:00:00Z"));
  console.log([lugar, fecha, lat, lon, m.point([lat, lon]).decl.toFixed(4)].join(","));
}
