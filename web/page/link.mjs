// Session links (script/link.h): the module writes and reads the fragment, its version,
// base64url and limits, and opens the unpacked text; the raw deflate is the platform's,
// a codec { deflate(bytes), inflate(bytes, limit) } of promises: the browser's
// CompressionStream here, node's zlib in linkzlib.mjs. inflate gives { unpacked, bytes },
// unpacked being "whole", "tooLarge" (it stopped past limit bytes) or "damaged".

async function readAll(stream, limit) {
    const reader = stream.getReader();
    const chunks = [];
    let size = 0;
    for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        size += value.length;
        // Past the limit the rest is never unpacked.
        if (size > limit) {
            reader.cancel().catch(() => {});
            return null;
        }
        chunks.push(value);
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const chunk of chunks) {
        bytes.set(chunk, at);
        at += chunk.length;
    }
    return bytes;
}

export const streamsCodec = {
    async deflate(bytes) {
        return readAll(new Blob([bytes]).stream().pipeThrough(new CompressionStream('deflate-raw')), Infinity);
    },
    async inflate(bytes, limit) {
        try {
            const text = await readAll(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw')), limit);
            return text === null ? { unpacked: 'tooLarge', bytes: new Uint8Array(0) } : { unpacked: 'whole', bytes: text };
        } catch {
            return { unpacked: 'damaged', bytes: new Uint8Array(0) };
        }
    },
};

// The link to page for a session's text.
export async function makeLink(module, page, text, codec = streamsCodec) {
    return module.linkAddress(page, await codec.deflate(new TextEncoder().encode(text)));
}

// A link unpacked: { error } when its fragment is refused, else what the codec's inflate
// gives, for session.openLink.
export async function unpackLink(module, link, codec = streamsCodec) {
    const { packed, error } = module.linkPacked(link);
    if (error !== undefined) return { error };
    return codec.inflate(packed, module.maxLinkTextBytes());
}

// Opens a link unpacked (unpackLink) in session, as an Open: the error message, or null.
export function openUnpacked(module, session, { error, unpacked, bytes }) {
    if (error !== undefined) return { kind: 'error', text: error };
    module.HEAPU8.set(bytes, session.fileBuffer(bytes.length));
    return session.openLink(unpacked);
}
