/*
 * Ends an object in two steps: Retire turns its handles false, and the last Unpin deletes it; the
 * lifeline outlasts both.
 */
#include "engine/object/Object.h"

namespace lorimel {

namespace {

ObjectId lastId = 0;

} // namespace

void Lifeline::Unpin()
{
    if (--pins == 0)
        delete object;
}

Object::Object() : lifeline_(new Lifeline{++lastId, this}) {}

Object::~Object()
{
    lifeline_->alive = false;
    lifeline_->object = nullptr;
    lifeline_->Unwatch();
}

void Object::Retire()
{
    lifeline_->alive = false;
    lifeline_->Unpin();
}

} // namespace lorimel
