/*
 * Computes velocities one step at a time and predicts where a thrown body will be by summing the
 * same damping and gravity over many steps.
 */
#include "framework/motion/PhysicsUtility.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace Quillbyte::PhysicsUtility {

float GetDampingCoefficient(float linearDamping, float deltaTime) {
    // A damping of 2 over 0.02 s keeps 0.96. Strong damping stops at 0, so it halts a body and
    // never reverses it.
    return std::clamp(1 - linearDamping * deltaTime, 0.0f, 1.0f);
}

glm::vec3 ApplyLinearDamping(glm::vec3 velocity, float linearDamping, float deltaTime) {
    return velocity * GetDampingCoefficient(linearDamping, deltaTime);
}

glm::vec3 ApplyGravity(glm::vec3 velocity, glm::vec3 gravity, float deltaTime) {
    return velocity + gravity * deltaTime;
}

glm::vec3 GetVelocity(glm::vec3 force, float mass, float deltaTime) {
    return force / mass * deltaTime;
}

glm::vec3 GetTrajectoryPoint(glm::vec3 startPosition, glm::vec3 startVelocity, glm::vec3 gravity, float linearDamping,
                             float timeStep, float deltaTime, float minSqrMagnitude) {
    const auto significant = [=](glm::vec3 term) {
        // Terms are tested before the time factors are applied, and a threshold of 0 keeps them
        // all.
        return glm::dot(term, term) >= minSqrMagnitude ? term : glm::vec3(0);
    };
    const float coefficient = GetDampingCoefficient(linearDamping, deltaTime);
    glm::vec3 position = startPosition;
    float kept = 1;
    for (int step = 0; static_cast<float>(step) < timeStep; ++step) {
        kept *= coefficient;
        position += significant(startVelocity * kept) * deltaTime;
        // Gravity gained in a step moves the body in that step and all later ones, hence the
        // falling weight: three undamped steps give 3 + 2 + 1 = 6 times gravity * deltaTime
        // squared. This matches adding gravity, damping and then moving at each step.
        position += significant(gravity * (timeStep - static_cast<float>(step)) * kept) * deltaTime * deltaTime;
    }
    return position;
}

}  // namespace Quillbyte::PhysicsUtility
