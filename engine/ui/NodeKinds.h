// The kinds of node that a layout file can hold, and the fields that are each kind's own.
#pragma once

namespace engine {

class JsonValue;
class Node;

// Never null: a description that gives no node is refused.
Node* createNodeOfKind(const JsonValue& description);

}  // namespace engine
