#pragma once

#include <QtGlobal>

namespace tovanel {

// Limits of the X11 clipboard's transfers.
struct X11ClipboardOptions {
    // Longest wait for an owner's answer, or for the next chunk of an incremental transfer.
    int responseTimeoutMs = 2000;
    // Longest wait for a requestor to take the next chunk of our own data.
    int transferTimeoutMs = 10000;
    // Data larger than this is sent incrementally (further capped by the server's request size).
    qsizetype chunkBytes = 256 * 1024;
    // The most offered targets considered per copy, in the owner's order with those capture knows first; the rest are
    // left out as if not offered. Every one costs a request and a place in each read of the types.
    int maxOfferedTargets = 256;
    // Bytes read ahead per copy beyond the types every capture needs; the rest is read when asked for.
    qint64 readAheadBudget = 8 * 1024 * 1024;
    // The largest answer read for one type; an owner that sends more has its copy dropped. Twice the largest image
    // file the history keeps (50 MiB): a copied image above that is still captured as its smaller PNG or as a preview.
    qint64 maxTransferBytes = 100 * 1024 * 1024;
    // Longest wait at shutdown for a clipboard manager to take a copy of what we own.
    int handOverTimeoutMs = 3000;
};

} // namespace tovanel
