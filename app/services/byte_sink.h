#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <optional>

namespace vouchly::services {

// Receives one element of a byte stream. Elements are handed over as QByteArray so that a
// consumer on another thread can keep one without copying it.
using ChunkSink = std::function<void(const QByteArray& chunk)>;

// Delivers the next piece of a byte stream, or nothing at its end.
using ChunkSource = std::function<std::optional<QByteArray>()>;

} // namespace vouchly::services
