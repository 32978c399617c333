#pragma once
// A control array: windows hold indexed groups of controls (convgrid(i),
// Label2(n)). A missing element is null, so callers can skip the step.

#include <map>

template <typename T> class ControlArray {
public:
    T* operator[](int index) const {
        auto it = items_.find(index);
        return it == items_.end() ? nullptr : it->second;
    }
    T* operator()(int index) const { return (*this)[index]; }
    void set(int index, T* item) { items_[index] = item; }
    void remove(int index) { items_.erase(index); }
    bool has(int index) const { return items_.count(index) != 0; }
    int lower_bound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int upper_bound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
    int count() const { return static_cast<int>(items_.size()); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::map<int, T*> items_;
};
