/*
 * Ties BeginBatch and EndBatch to a scope, so leaving by an exception also ends the batch.
 */
#include "platform/core/AwakeBatch.h"

#include "platform/core/ComponentLifecycle.h"

namespace Engine {

AwakeBatch::AwakeBatch() { ComponentLifecycle::BeginBatch(); }
AwakeBatch::~AwakeBatch() { ComponentLifecycle::EndBatch(); }

}  // namespace Engine
