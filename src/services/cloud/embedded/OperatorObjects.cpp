/*
 * Keeps one table per launch, from a bucket's name to the function that makes its objects.
 * Providing a bucket again replaces its function; Find gives null while the launch has no table.
 */
#include "services/cloud/embedded/OperatorObjects.h"

#include "engine/core/Launch.h"

namespace velmora {

void OperatorObjects::Provide(std::string bucket, Source source) {
    Launch::Current().Service<OperatorObjects>().sources_.insert_or_assign(std::move(bucket), std::move(source));
}

const OperatorObjects::Source* OperatorObjects::Find(std::string_view bucket) {
    const OperatorObjects* objects = Launch::Current().Find<OperatorObjects>();
    if (!objects) return nullptr;
    const auto found = objects->sources_.find(bucket);
    return found == objects->sources_.end() ? nullptr : &found->second;
}

}  // namespace velmora
