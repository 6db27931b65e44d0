#pragma once

#include "engine/core/Fault.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {

template <class T>
class FSMState {
public:
    virtual ~FSMState() = default;

    virtual void Enter(T& entity) = 0;
    virtual void Update(T&) {}
    virtual void Exit(T&) {}
};

/// A state machine over states that it does not own. A change is complete when the call returns, also a change that
/// a state asks for while it is being entered.
template <class T>
class FSM {
public:
    using State = FSMState<T>;

    explicit FSM(T& entity) : entity_(entity) {}

    /// Changing to the current state does nothing.
    void ChangeState(State* newState)
    {
        if (!newState) {
            DebugUtil::LogError("{}.ChangeState, new state is null!", PlainName(typeid(FSM)));
            return;
        }
        if (newState == currentState_)
            return;

        previousState_ = currentState_;
        if (currentState_)
            currentState_->Exit(entity_);
        currentState_ = newState;
        newState->Enter(entity_);
    }

    void RevertToPreviousState() { ChangeState(previousState_); }

    void Update()
    {
        if (globalState_)
            globalState_->Update(entity_);
        if (currentState_)
            currentState_->Update(entity_);
    }

    State* CurrentState() const { return currentState_; }
    State* PreviousState() const { return previousState_; }
    State* GlobalState() const { return globalState_; }

    /// These enter and exit nothing.
    void SetCurrentState(State* state) { currentState_ = state; }
    void SetPreviousState(State* state) { previousState_ = state; }
    void SetGlobalState(State* state) { globalState_ = state; }

private:
    T& entity_;
    State* currentState_ = nullptr;
    State* previousState_ = nullptr;
    State* globalState_ = nullptr;
};

} // namespace lorimel
