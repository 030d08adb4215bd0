// Decodes the PNG files the page hands it ({ path, bytes }) into RGBA pixels with the
// browser's decoder, off the page's thread, and hands back { path, width, height, pixels },
// or { path } alone where it cannot. Only opaque pictures come back: a canvas keeps its
// pixels with their colours multiplied by alpha, which would change a translucent one.
async function decode(bytes) {
  const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }),
    { premultiplyAlpha: "none", colorSpaceConversion: "none" });
  const { width, height } = bitmap;
  const context = new OffscreenCanvas(width, height).getContext("2d", { willReadFrequently: true });
  context.drawImage(bitmap, 0, 0);
  bitmap.close();
  const pixels = context.getImageData(0, 0, width, height).data;
  for (let alpha = 3; alpha < pixels.length; alpha += 4) {
    if (pixels[alpha] !== 255) {
      return null;
    }
  }
  return { width, height, pixels };
}

onmessage = async ({ data: { path, bytes } }) => {
  let picture = null;
  try {
    picture = await decode(bytes);
  } catch {
    // The game decodes it itself, and says what is wrong with it.
  }
  if (picture) {
    postMessage({ path, ...picture }, [picture.pixels.buffer]);
  } else {
    postMessage({ path });
  }
};
