// The breathing exercise and the cards grid of the overload help.

export const inhaleSeconds = 4
export const exhaleSeconds = 6

export function phaseSeconds(inhale) {
    return inhale ? inhaleSeconds : exhaleSeconds
}

// Every start and stop begins again with breathing in.
export function resetPhase() {
    return { inhale: true, secondsLeft: inhaleSeconds }
}

// One second of the exercise: count down, flip the phase once it runs out.
export function tick(state) {
    const left = state.secondsLeft - 1
    if (left > 0)
        return { inhale: state.inhale, secondsLeft: left }
    const inhale = !state.inhale
    return { inhale: inhale, secondsLeft: phaseSeconds(inhale) }
}

// fitting: the smallest scale at which the circle still holds its words
// (textFitScale); the circle shrinks no further, since text wins over the shape.
export function circleScale(breathing, inhale, reduceMotion, fitting) {
    const scale = !breathing || reduceMotion ? 0.85 : (inhale ? 1.0 : 0.55)
    const smallest = Number(fitting)
    return isFinite(smallest) ? Math.min(1.0, Math.max(scale, smallest)) : scale
}

// The words across and the words with the seconds down, inside the circle's
// border (4 wide), against the scaled diameter.
export function textFitScale(diameter, textWidth, textHeight) {
    const needed = (Math.max(Number(textWidth), Number(textHeight)) + 2 * 4) / Number(diameter)
    return isFinite(needed) && needed > 0 ? needed : 0
}

export function circleWidth(pageWidth, textWidth) {
    return Math.min(pageWidth, Math.max(200, textWidth + 40))
}

export function cardColumns(width) {
    const columns = Math.floor(Number(width) / 180)
    return isFinite(columns) ? Math.max(2, columns) : 2
}
