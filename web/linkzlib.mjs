// The links' raw deflate in node, over its zlib: the codec of page/link.mjs.
import zlib from 'node:zlib';

export const zlibCodec = {
    async deflate(bytes) {
        return new Uint8Array(zlib.deflateRawSync(bytes, { level: 9 }));
    },
    async inflate(bytes, limit) {
        try {
            // maxOutputLength stops the unpacking one byte past the limit; info tells how
            // much input the stream took, so that bytes after its end count as damage.
            const { buffer, engine } = zlib.inflateRawSync(bytes, { maxOutputLength: limit + 1, info: true });
            if (buffer.length > limit) return { unpacked: 'tooLarge', bytes: new Uint8Array(0) };
            if (engine.bytesWritten !== bytes.length) return { unpacked: 'damaged', bytes: new Uint8Array(0) };
            return { unpacked: 'whole', bytes: new Uint8Array(buffer) };
        } catch (error) {
            return { unpacked: error.code === 'ERR_BUFFER_TOO_LARGE' ? 'tooLarge' : 'damaged', bytes: new Uint8Array(0) };
        }
    },
};
